#pragma once
// A frame's drawing as plain lines, so the bare SDL program draws exactly what the engine drew:
//   bg R G B
//   art PATH CX CY W H ANGLE FLIPX FLIPY R G B A
//   box CX CY W H ANGLE R G B A
//   text PX BOLD WRAP ALIGN RW RH CX CY ANGLE R G B A<TAB>UTF-8 (newlines as \n)
// Positions and sizes in logical pixels (y down), angles in SDL's clockwise degrees.

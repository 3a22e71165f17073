// The browser side of the web backend: the canvas, SVG pictures, text, Web Audio, touch, mouse,
// keys, motion, local storage and the page's device services. The C++ side (web_*.cpp) calls
// the tw_* functions below; the browser's events go back through the exported tw_on_* ones.
// Coordinates handed over here are the game's logical screen pixels (1080 x 1920, y down).

mergeInto(LibraryManager.library, {
  $TW__deps: ['$FS', 'tw_text_input'],
  $TW: {
    W: 1080,
    H: 1920,
    canvas: null,
    ctx: null,
    box: {scale: 1, x: 0, y: 0, dpr: 1},
    arts: [],
    artIds: {},
    fontsReady: false,
    audio: null,
    unlocked: false,
    buffers: {},
    voices: {},
    paused: false,
    toast: null,
    landscape: false,
    mouseDown: false,
    field: null,
    fieldShown: false,
    stats: {frames: 0, firstFrame: {}, frameMs: []},
    storageOk: true,

    str: function(ptr) { return ptr ? UTF8ToString(ptr) : ''; },
    newString: function(s) {
      var n = lengthBytesUTF8(s) + 1;
      var p = _malloc(n);
      stringToUTF8(s, p, n);
      return p;
    },
    read: function(path) {
      try { return FS.readFile(path); } catch (e) { return null; }
    },
    colour: function(r, g, b, a) {
      var c = function(v) { return Math.round(Math.max(0, Math.min(1, v)) * 255); };
      return 'rgba(' + c(r) + ',' + c(g) + ',' + c(b) + ',' + Math.max(0, Math.min(1, a)) + ')';
    },

    // --- the page ---
    fit: function() {
      var c = TW.canvas, dpr = window.devicePixelRatio || 1;
      var cssW = Math.max(1, c.clientWidth || window.innerWidth);
      var cssH = Math.max(1, c.clientHeight || window.innerHeight);
      var w = Math.round(cssW * dpr), h = Math.round(cssH * dpr);
      if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
      var s = Math.min(w / TW.W, h / TW.H);
      TW.box = {scale: s, x: Math.floor((w - TW.W * s) / 2), y: Math.floor((h - TW.H * s) / 2),
                dpr: dpr, w: w, h: h};
      // Portrait is the layout: a phone held sideways is asked to turn back.
      var touchy = (navigator.maxTouchPoints || 0) > 0 ||
                   (window.matchMedia && window.matchMedia('(pointer: coarse)').matches);
      TW.landscape = touchy && cssW > cssH * 1.05;
    },
    toLogical: function(clientX, clientY) {
      var r = TW.canvas.getBoundingClientRect(), b = TW.box;
      return [((clientX - r.left) * b.dpr - b.x) / b.scale, ((clientY - r.top) * b.dpr - b.y) / b.scale];
    },
    // Where a logical point is on the page, in CSS pixels (for tests and tools).
    toPage: function(x, y) {
      var r = TW.canvas.getBoundingClientRect(), b = TW.box;
      return [r.left + (b.x + x * b.scale) / b.dpr, r.top + (b.y + y * b.scale) / b.dpr];
    },

    // --- the first touch unlocks sound and asks for motion where the browser wants that ---
    unlock: function() {
      if (TW.unlocked) return;
      TW.unlocked = true;
      if (TW.audio && TW.audio.state !== 'running') TW.audio.resume().catch(function() {});
      var DME = window.DeviceMotionEvent;
      if (DME && typeof DME.requestPermission === 'function') {
        DME.requestPermission().catch(function() {});
      }
    },

    // --- input ---
    listen: function() {
      var c = TW.canvas;
      var touches = function(kind) {
        return function(e) {
          e.preventDefault();
          TW.unlock();
          for (var i = 0; i < e.changedTouches.length; ++i) {
            var t = e.changedTouches[i], p = TW.toLogical(t.clientX, t.clientY);
            _tw_on_touch(kind, t.identifier, p[0], p[1]);
            if (kind === 2) TW.focusFieldAt(p);
          }
        };
      };
      c.addEventListener('touchstart', touches(0), {passive: false});
      c.addEventListener('touchmove', touches(1), {passive: false});
      c.addEventListener('touchend', touches(2), {passive: false});
      c.addEventListener('touchcancel', touches(3), {passive: false});
      // The mouse is one finger (touch screens send touches, and their mouse copies are dropped).
      c.addEventListener('mousedown', function(e) {
        if (e.sourceCapabilities && e.sourceCapabilities.firesTouchEvents) return;
        TW.unlock();
        TW.mouseDown = true;
        var p = TW.toLogical(e.clientX, e.clientY);
        _tw_on_mouse(0, e.button, p[0], p[1], e.ctrlKey ? 1 : 0);
        e.preventDefault();
      });
      window.addEventListener('mousemove', function(e) {
        if (e.sourceCapabilities && e.sourceCapabilities.firesTouchEvents) return;
        var p = TW.toLogical(e.clientX, e.clientY);
        _tw_on_mouse(1, e.button, p[0], p[1], 0);
      });
      window.addEventListener('mouseup', function(e) {
        if (!TW.mouseDown) return;
        if (e.buttons === 0) TW.mouseDown = false;
        var p = TW.toLogical(e.clientX, e.clientY);
        _tw_on_mouse(2, e.button, p[0], p[1], 0);
      });
      c.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      var key = function(down) {
        return function(e) {
          if (e.target === TW.field && e.key !== 'Enter' && e.key !== 'Escape') return;
          var text = !down || e.ctrlKey || e.metaKey || e.altKey || e.key.length !== 1 ? '' : e.key;
          var p = TW.newString(text), k = TW.newString(e.key);
          var used = _tw_on_key(k, p, down ? 1 : 0, e.repeat ? 1 : 0);
          _free(p);
          _free(k);
          if (used) e.preventDefault();
        };
      };
      window.addEventListener('keydown', key(true));
      window.addEventListener('keyup', key(false));
      window.addEventListener('devicemotion', function(e) {
        var a = e.accelerationIncludingGravity;
        if (!a || a.x === null || a.x === undefined) return;
        // Device axes to screen axes: a screen turned by `angle` (the device turned the other
        // way) has its right along the device's (cos, -sin) and its top along (sin, cos).
        var angle = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
        var r = angle * Math.PI / 180, x = a.x * Math.cos(r) - a.y * Math.sin(r);
        var y = a.x * Math.sin(r) + a.y * Math.cos(r);
        _tw_on_motion(x, y, a.z || 0);
      });
      // Another window in front lets go of what is held; a hidden page also pauses.
      window.addEventListener('blur', function() { _tw_on_focus(0); });
      document.addEventListener('visibilitychange', function() {
        _tw_on_focus(document.hidden ? 1 : 2);
      });
      window.addEventListener('resize', function() { TW.fit(); });
    },

    // --- typing: a field of the page's own under the game's, so a phone opens its keyboard ---
    // Phones open their keyboard only for a focus inside the touch itself.
    focusFieldAt: function(p) {
      var out = _malloc(16);
      if (_tw_field_at(p[0], p[1], out)) {
        var r = out >> 2;
        _tw_text_input(1, HEAPF32[r], HEAPF32[r + 1], HEAPF32[r + 2], HEAPF32[r + 3]);
      }
      _free(out);
    },
    makeField: function() {
      var f = document.createElement('input');
      f.type = 'text';
      f.autocomplete = 'off';
      f.setAttribute('autocapitalize', 'off');
      f.setAttribute('autocorrect', 'off');
      f.setAttribute('spellcheck', 'false');
      f.style.cssText = 'position:fixed;opacity:0;border:0;padding:0;margin:0;font-size:16px;' +
                        'background:transparent;color:transparent;caret-color:transparent;z-index:1';
      var send = function(name, text) {
        var k = TW.newString(name), t = TW.newString(text);
        _tw_on_key(k, t, 1, 0);
        _free(k);
        _free(t);
      };
      f.addEventListener('input', function(e) {
        var kind = e.inputType || '';
        if (kind.indexOf('delete') === 0) send('Backspace', '');
        else if (kind === 'insertLineBreak') send('Enter', '');
        else if (e.data) send('', e.data);
        else if (f.value.length > 1) send('', f.value.substring(1));
        f.value = ' ';  // one character to delete, so Backspace always reports
        f.setSelectionRange(1, 1);
      });
      f.addEventListener('blur', function() { TW.fieldShown = false; });
      document.body.appendChild(f);
      TW.field = f;
    },

    // --- pictures ---
    loadArt: function(a) {
      var bytes = TW.read('/assets/art/' + a.path);
      var fail = function(why) {
        a.state = -1;
        console.warn('trickery: ' + why + ' art/' + a.path + ' (drawn as a magenta box)');
      };
      if (!bytes) return fail('missing picture');
      var text = new TextDecoder().decode(bytes);
      var open = text.indexOf('<svg');
      var close = open < 0 ? -1 : text.indexOf('>', open);
      if (close < 0) return fail('not a picture:');
      // Give the picture its natural size and let it stretch to any box, as the desktop does.
      var tag = text.substring(open, close);
      var vb = /viewBox\s*=\s*["']([^"']*)["']/.exec(tag);
      var extra = ' preserveAspectRatio="none"';
      if (!/\swidth\s*=/.test(tag) && vb) {
        var v = vb[1].split(/[\s,]+/).map(Number);
        if (v.length === 4 && v[2] > 0 && v[3] > 0) extra += ' width="' + v[2] + '" height="' + v[3] + '"';
      }
      text = text.substring(0, open + 4) + extra + text.substring(open + 4);
      var img = new Image();
      img.onload = function() { a.img = img; a.state = 2; };
      img.onerror = function() { fail('broken picture'); };
      img.src = URL.createObjectURL(new Blob([text], {type: 'image/svg+xml'}));
      a.state = 1;
    },
    // A bitmap of the picture at least w x h output pixels, tinted when asked.
    raster: function(a, w, h, tint) {
      var r = a.rasters[tint];
      if (r && r.width >= w * 0.97 && r.height >= h * 0.97 && r.width <= w * 2.2 + 2 &&
          r.height <= h * 2.2 + 2) return r;
      var cw = Math.max(1, Math.min(4096, Math.ceil(w * 1.1))), ch = Math.max(1, Math.min(4096, Math.ceil(h * 1.1)));
      r = document.createElement('canvas');
      r.width = cw;
      r.height = ch;
      var g = r.getContext('2d');
      g.drawImage(a.img, 0, 0, cw, ch);
      if (tint !== 'ffffff') {
        g.globalCompositeOperation = 'multiply';
        g.fillStyle = '#' + tint;
        g.fillRect(0, 0, cw, ch);
        g.globalCompositeOperation = 'destination-in';
        g.drawImage(a.img, 0, 0, cw, ch);
      }
      a.rasters[tint] = r;
      return r;
    },
    place: function(cx, cy, angle, flipX, flipY) {
      var g = TW.ctx;
      g.translate(cx, cy);
      if (angle) g.rotate(-angle * Math.PI / 180);
      if (flipX || flipY) g.scale(flipX ? -1 : 1, flipY ? -1 : 1);
    },

    // --- sound ---
    sound: function(clip) {
      var s = TW.buffers[clip];
      if (s) return s;
      s = TW.buffers[clip] = {buffer: null, waiting: []};
      var bytes = TW.read('/assets/sounds/' + clip + '.wav');
      if (!bytes) console.warn('trickery: missing sound sounds/' + clip + '.wav');
      if (!bytes || !TW.audio) return s;
      var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      TW.audio.decodeAudioData(copy, function(b) {
        s.buffer = b;
        var w = s.waiting;
        s.waiting = [];
        w.forEach(function(f) { f(); });
      }, function() { console.warn('trickery: cannot decode sounds/' + clip + '.wav'); });
      return s;
    },

    drawToast: function() {
      var t = TW.toast;
      if (!t) return;
      var age = (performance.now() - t.start) / 1000;
      if (age >= 1.5) { TW.toast = null; return; }
      var alpha = Math.min(1, Math.min(age, 1.5 - age) / 0.15);
      var g = TW.ctx;
      g.save();
      g.globalAlpha = alpha;
      g.font = '40px TrickerySans, sans-serif';
      var w = g.measureText(t.text).width + 80;
      g.fillStyle = 'rgba(20,20,30,0.85)';
      g.beginPath();
      if (g.roundRect) g.roundRect(540 - w / 2, 1640, w, 90, 45); else g.rect(540 - w / 2, 1640, w, 90);
      g.fill();
      g.fillStyle = '#ffffff';
      g.textAlign = 'center';
      g.textBaseline = 'middle';
      g.fillText(t.text, 540, 1686);
      g.restore();
    },
    drawTurnCard: function() {
      var g = TW.ctx, b = TW.box;
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.fillStyle = '#1d2b3a';
      g.fillRect(0, 0, b.w, b.h);
      var s = Math.min(b.w, b.h) / 400;
      g.setTransform(s, 0, 0, s, b.w / 2, b.h / 2);
      g.strokeStyle = '#ffffff';
      g.lineWidth = 6;
      g.beginPath();
      if (g.roundRect) g.roundRect(-40, -110, 80, 140, 12); else g.rect(-40, -110, 80, 140);
      g.stroke();
      g.beginPath();
      g.arc(0, -40, 95, -0.4, 0.6);
      g.stroke();
      g.fillStyle = '#ffffff';
      g.font = 'bold 30px TrickerySans, sans-serif';
      g.textAlign = 'center';
      g.textBaseline = 'middle';
      g.fillText('Turn your phone upright', 0, 90);
      g.setTransform(1, 0, 0, 1, 0, 0);
    },
  },

  tw_init: function() {
    TW.canvas = Module.canvas || document.getElementById('canvas');
    TW.ctx = TW.canvas.getContext('2d', {alpha: false});
    TW.fit();
    TW.listen();
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (Ctx) {
      try { TW.audio = new Ctx(); } catch (e) { TW.audio = null; }
    }
    // The bundled DejaVu Sans, so texts measure and wrap as the game lays them out.
    if (window.FontFace && document.fonts) {
      var faces = [['/fonts/DejaVuSans.ttf', 'normal'], ['/fonts/DejaVuSans-Bold.ttf', 'bold']];
      var loads = faces.map(function(f) {
        var bytes = TW.read(f[0]);
        if (!bytes) { console.warn('trickery: missing font ' + f[0]); return Promise.resolve(); }
        var face = new FontFace('TrickerySans', bytes, {weight: f[1]});
        document.fonts.add(face);
        return face.load();
      });
      Promise.all(loads).then(function() { TW.fontsReady = true; }, function() { TW.fontsReady = true; });
    }
    Module.trickery = {
      // The page position (CSS pixels) of an active object's centre, or null.
      centre: function(name) {
        var p = TW.newString(name), out = _malloc(8);
        var ok = _tw_centre(p, out, out + 4);
        var x = HEAPF32[out >> 2], y = HEAPF32[(out >> 2) + 1];
        _free(p);
        _free(out);
        return ok ? TW.toPage(x, y) : null;
      },
      // The accelerometer reading the game sees, in g.
      acceleration: function() {
        var out = _malloc(12);
        _tw_acceleration(out);
        var v = [HEAPF32[out >> 2], HEAPF32[(out >> 2) + 1], HEAPF32[(out >> 2) + 2]];
        _free(out);
        return v;
      },
      scene: function() { return _tw_scene(); },
      // 'running' once the first touch has unlocked the sound.
      audio: function() { return TW.audio ? TW.audio.state : 'none'; },
      unlocked: function() { return TW.unlocked; },
      landscape: function() { return TW.landscape; },
      stats: TW.stats,
    };
  },
  tw_init__deps: ['$TW', 'malloc', 'free'],

  // The game's focused input field at x, y, w, h (logical), or none (on = 0).
  tw_text_input: function(on, x, y, w, h) {
    if (!TW.field) TW.makeField();
    var f = TW.field;
    if (!on) {
      if (f.style.display === 'none') return;
      if (TW.fieldShown) f.blur();
      TW.fieldShown = false;
      f.style.display = 'none';
      return;
    }
    var a = TW.toPage(x, y), b = TW.toPage(x + w, y + h);
    f.style.display = 'block';
    f.style.left = a[0] + 'px';
    f.style.top = a[1] + 'px';
    f.style.width = Math.max(1, b[0] - a[0]) + 'px';
    f.style.height = Math.max(1, b[1] - a[1]) + 'px';
    if (!TW.fieldShown) {
      f.value = ' ';
      f.focus({preventScroll: true});
      f.setSelectionRange(1, 1);
      TW.fieldShown = true;
    }
  },
  tw_text_input__deps: ['$TW'],

  tw_landscape: function() { return TW.landscape ? 1 : 0; },
  tw_landscape__deps: ['$TW'],

  tw_begin: function(r, g, b, shakeX, shakeY) {
    TW.fit();
    var c = TW.ctx, box = TW.box;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.fillStyle = TW.colour(r * 0.55, g * 0.55, b * 0.55, 1);
    c.fillRect(0, 0, box.w, box.h);
    c.fillStyle = TW.colour(r, g, b, 1);
    c.fillRect(box.x, box.y, Math.round(TW.W * box.scale), Math.round(TW.H * box.scale));
    c.save();
    c.beginPath();
    c.rect(box.x, box.y, Math.round(TW.W * box.scale), Math.round(TW.H * box.scale));
    c.clip();
    c.setTransform(box.scale, 0, 0, box.scale, box.x + shakeX * box.scale, box.y + shakeY * box.scale);
    c.fontKerning = 'none';
  },
  tw_begin__deps: ['$TW'],

  tw_art_id: function(pathPtr) {
    var path = TW.str(pathPtr), id = TW.artIds[path];
    if (id !== undefined) return id;
    id = TW.arts.length;
    TW.arts.push({path: path, state: 0, img: null, rasters: {}});
    TW.artIds[path] = id;
    return id;
  },
  tw_art_id__deps: ['$TW'],

  tw_art: function(id, cx, cy, w, h, angle, r, g, b, a, flipX, flipY) {
    var art = TW.arts[id], c = TW.ctx;
    if (!art) return;
    if (art.state === 0) TW.loadArt(art);
    if (art.state === 1) return;
    c.save();
    TW.place(cx, cy, angle, flipX, flipY);
    c.globalAlpha = Math.max(0, Math.min(1, a));
    if (art.state < 0) {
      c.fillStyle = '#ff00ff';
      c.fillRect(-w / 2, -h / 2, w, h);
    } else {
      var hex = function(v) { return (256 | Math.round(Math.max(0, Math.min(1, v)) * 255)).toString(16).substring(1); };
      var tint = hex(r) + hex(g) + hex(b);
      var s = TW.box.scale;
      c.drawImage(TW.raster(art, w * s, h * s, tint), -w / 2, -h / 2, w, h);
    }
    c.restore();
  },
  tw_art__deps: ['$TW'],

  tw_box: function(cx, cy, w, h, angle, r, g, b, a) {
    var c = TW.ctx;
    c.save();
    TW.place(cx, cy, angle, 0, 0);
    c.fillStyle = TW.colour(r, g, b, a);
    c.fillRect(-w / 2, -h / 2, w, h);
    c.restore();
  },
  tw_box__deps: ['$TW'],

  // One line of text: its left end `dx` and its top `dy` from the item's centre, before turning.
  tw_text: function(textPtr, len, cx, cy, angle, dx, dy, px, bold, r, g, b, a) {
    var c = TW.ctx, text = UTF8ToString(textPtr, len);
    c.save();
    TW.place(cx, cy, angle, 0, 0);
    c.font = (bold ? 'bold ' : '') + px + 'px TrickerySans, sans-serif';
    c.fillStyle = TW.colour(r, g, b, a);
    c.textAlign = 'left';
    c.textBaseline = 'alphabetic';
    c.fillText(text, dx, dy + px * 0.928);  // DejaVu Sans' ascent
    c.restore();
  },
  tw_text__deps: ['$TW'],

  tw_end: function(scene, frameMs) {
    var c = TW.ctx;
    TW.drawToast();
    c.restore();
    if (TW.landscape) TW.drawTurnCard();
    var s = TW.stats;
    s.frames++;
    if (s.firstFrame[scene] === undefined) s.firstFrame[scene] = performance.now();
    s.frameMs.push(frameMs);
    if (s.frameMs.length > 600) s.frameMs.shift();
  },
  tw_end__deps: ['$TW'],

  tw_toast: function(textPtr) { TW.toast = {text: TW.str(textPtr), start: performance.now()}; },
  tw_toast__deps: ['$TW'],

  tw_vibrate: function(ms) {
    try { return navigator.vibrate && navigator.vibrate(ms) ? 1 : 0; } catch (e) { return 0; }
  },

  tw_open_url: function(addressPtr) {
    // Not "noopener": with it the browser reports every new tab as blocked.
    var w = window.open(TW.str(addressPtr), '_blank');
    if (!w) return 0;
    try { w.opener = null; } catch (e) { /* a tab of another origin */ }
    return 1;
  },
  tw_open_url__deps: ['$TW'],

  // The share sheet where there is one, else the clipboard with the toast.
  tw_share: function(textPtr, toastPtr) {
    var text = TW.str(textPtr), toast = TW.str(toastPtr);
    var copied = function() { TW.toast = {text: toast, start: performance.now()}; };
    var copy = function() {
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(text).then(copied, function() {
          console.warn('trickery: cannot copy the text to the clipboard');
        });
        return;
      }
      var area = document.createElement('textarea');
      area.value = text;
      document.body.appendChild(area);
      area.select();
      var ok = false;
      try { ok = document.execCommand('copy'); } catch (e) { ok = false; }
      document.body.removeChild(area);
      if (ok) copied(); else console.warn('trickery: cannot copy the text to the clipboard');
    };
    if (navigator.share) {
      navigator.share({text: text}).catch(function(e) { if (e && e.name !== 'AbortError') copy(); });
    } else {
      copy();
    }
  },
  tw_share__deps: ['$TW'],

  tw_languages: function() {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    return TW.newString(Array.prototype.join.call(list, ','));
  },
  tw_languages__deps: ['$TW'],

  tw_url_param: function(namePtr) {
    var v = new URLSearchParams(window.location.search).get(TW.str(namePtr));
    return v === null ? 0 : TW.newString(v);
  },
  tw_url_param__deps: ['$TW'],

  tw_console: function(textPtr, level) {
    var t = TW.str(textPtr);
    if (level === 2) console.error(t); else if (level === 1) console.warn(t); else console.log(t);
  },
  tw_console__deps: ['$TW'],

  // --- local storage: every preference under its own key, its value as JSON text ---
  tw_prefs_read: function() {
    var values = {};
    try {
      var s = window.localStorage;
      for (var i = 0; i < s.length; ++i) {
        var k = s.key(i), raw = s.getItem(k), v;
        try { v = JSON.parse(raw); } catch (e) { v = raw; }
        if (typeof v === 'number' && Number.isInteger(v)) values[k] = v;
        else if (typeof v === 'string') values[k] = v;
      }
    } catch (e) {
      TW.storageOk = false;
      return 0;
    }
    return TW.newString(JSON.stringify({version: 1, values: values}));
  },
  tw_prefs_read__deps: ['$TW'],

  tw_prefs_write: function(jsonPtr) {
    try {
      var s = window.localStorage, values = JSON.parse(TW.str(jsonPtr)).values || {};
      var old = [];
      for (var i = 0; i < s.length; ++i) old.push(s.key(i));
      Object.keys(values).forEach(function(k) {
        var text = JSON.stringify(values[k]);
        if (s.getItem(k) !== text) s.setItem(k, text);
      });
      old.forEach(function(k) { if (!(k in values)) s.removeItem(k); });
      return 0;
    } catch (e) {
      return TW.newString(String(e && e.name ? e.name + ': ' + e.message : e));
    }
  },
  tw_prefs_write__deps: ['$TW'],

  // --- sound ---
  tw_sound_start: function(clipPtr, loop, volume, voice) {
    if (!TW.audio) return;
    var clip = TW.str(clipPtr);
    // One-shots asked for before the first touch would all sound at once on it: drop them.
    if (!loop && TW.audio.state !== 'running') return;
    var s = TW.sound(clip), started = performance.now();
    var play = function() {
      if (voice && !TW.voices[voice]) return;  // stopped while decoding
      var src = TW.audio.createBufferSource(), gain = TW.audio.createGain();
      src.buffer = s.buffer;
      src.loop = !!loop;
      gain.gain.value = volume;
      src.connect(gain);
      gain.connect(TW.audio.destination);
      var offset = loop ? ((performance.now() - started) / 1000) % s.buffer.duration : 0;
      src.start(0, offset);
      if (voice) {
        TW.voices[voice] = src;
        src.onended = function() { if (TW.voices[voice] === src) delete TW.voices[voice]; };
      }
    };
    if (voice) TW.voices[voice] = true;
    if (s.buffer) play(); else s.waiting.push(play);
  },
  tw_sound_start__deps: ['$TW'],

  tw_sound_stop: function(voice) {
    var v = TW.voices[voice];
    delete TW.voices[voice];
    if (v && v !== true) { try { v.stop(); } catch (e) {} }
  },
  tw_sound_stop__deps: ['$TW'],

  tw_sound_pause: function(paused) {
    if (!TW.audio || !TW.unlocked) return;
    if (paused) TW.audio.suspend().catch(function() {}); else TW.audio.resume().catch(function() {});
  },
  tw_sound_pause__deps: ['$TW'],
});

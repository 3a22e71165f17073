// 16-bit PCM mono WAV output.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

// Opens the target on construction, then puts out header and samples in a single write() call. The
// sizes precede the data, so the whole signal must be in memory first.
class WavWriter {
  public:
    explicit WavWriter(const std::string& path) : out_(path, std::ios::binary), path_(path) {
        if (!out_) throw std::runtime_error(path + ": cannot open for writing");
    }

    // Samples are in [-1, 1]; anything outside is clamped rather than wrapped.
    void write(const std::vector<double>& samples, int rate) {
        auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
        out_.write("RIFF", 4);
        // Counts all bytes after this field: 36 of remaining header plus the data, so 100 samples
        // give 236.
        word(36 + bytes);
        out_.write("WAVEfmt ", 8);
        word(16);
        half(1);  // PCM
        half(1);  // mono
        word(static_cast<std::uint32_t>(rate));
        word(static_cast<std::uint32_t>(rate) * 2);
        half(2);
        half(16);
        out_.write("data", 4);
        word(bytes);
        for (double s : samples) {
            // Scaling by 32767 keeps both ends in 16-bit range: 1.0 gives 32767, -1.0 gives
            // -32767.
            long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
            half(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
        }
        // Stream error state is sticky, so one check covers failures recorded by the writes above.
        if (!out_) throw std::runtime_error(path_ + ": write failed");
    }

  private:
    void half(std::uint16_t v) {
        // Low byte first whatever the host order: 0x1234 goes out as 34 12.
        char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
        out_.write(b, 2);
    }
    void word(std::uint32_t v) {
        half(static_cast<std::uint16_t>(v & 0xFFFF));
        half(static_cast<std::uint16_t>(v >> 16));
    }

    std::ofstream out_;
    std::string path_;
};

}  // namespace synth

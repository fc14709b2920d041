/*
 * Turns a WAV file into signed 16-bit samples, or into a text saying why it is refused.
 * readWavFile() loads the file whole and hands it to readWav(), which walks the chunks, keeps the
 * format fields and a view of the sound, and decodes only after both have passed their checks. The
 * small field readers check no bounds, so each length test has to stay ahead of the reads it
 * covers.
 */
#include "window/sound/wav_reader.h"

#include <fstream>
#include <optional>

namespace bingo {

namespace {

constexpr std::uint16_t pcmFormatTag = 1;
constexpr std::uint32_t minSampleRate = 8000;
constexpr std::uint32_t maxSampleRate = 192000;

// Little-endian fields read from a span whose length the caller has checked.
std::uint16_t u16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // The low byte comes first: 0x44 0xAC gives 0xAC44, which is 44100.
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t u32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Widened before the shift: a 16-bit value is promoted to int, where a high half of 0x8000 or
    // more would reach the sign bit.
    return static_cast<std::uint32_t>(u16(bytes, at)) |
           static_cast<std::uint32_t>(u16(bytes, at + 2)) << 16;
}

// The array of 5 is four letters and the closing null, so a shorter tag needs its space, as in
// "fmt ".
bool hasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5])
{
    for (std::size_t i = 0; i < 4; ++i)
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i]))
            return false;
    return true;
}

WavReading refused(std::string problem) { return {{}, std::move(problem)}; }

struct FmtFields {
    std::uint16_t formatTag, channels, blockAlign, bitsPerSample;
    std::uint32_t sampleRate, byteRate;
};

// The order matters: the two products below rely on channels, sample size and rate already being
// in range.
std::optional<std::string> problemWith(const FmtFields& fmt)
{
    if (fmt.formatTag != pcmFormatTag)
        return "not plain PCM (format tag " + std::to_string(fmt.formatTag) + ")";
    if (fmt.channels < 1 || fmt.channels > 2)
        return std::to_string(fmt.channels) + " channels (1 or 2 are played)";
    if (fmt.bitsPerSample != 8 && fmt.bitsPerSample != 16)
        return std::to_string(fmt.bitsPerSample) + "-bit samples (8 or 16 are played)";
    if (fmt.sampleRate < minSampleRate || fmt.sampleRate > maxSampleRate)
        return "sample rate " + std::to_string(fmt.sampleRate) + " Hz out of range";
    // Stereo at 16 bits needs 2 * 16 / 8 = 4 bytes a frame.
    if (fmt.blockAlign != fmt.channels * fmt.bitsPerSample / 8)
        return "block size does not fit channels and sample size";
    // Cannot overflow: the largest product is 192000 * 4 = 768000.
    if (fmt.byteRate != fmt.sampleRate * fmt.blockAlign)
        return "byte rate does not fit sample rate and block size";
    return std::nullopt;
}

std::vector<std::int16_t> decodeSamples(std::span<const std::uint8_t> data,
                                        std::uint16_t bitsPerSample)
{
    std::vector<std::int16_t> samples;
    if (bitsPerSample == 8) {
        samples.reserve(data.size());
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        for (std::uint8_t byte : data)
            samples.push_back(static_cast<std::int16_t>((byte - 128) * 256));
    } else {
        samples.reserve(data.size() / 2);
        for (std::size_t at = 0; at + 1 < data.size(); at += 2)
            samples.push_back(static_cast<std::int16_t>(u16(data, at)));
    }
    return samples;
}

} // namespace

WavReading readWav(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > maxWavFileBytes)
        return refused("larger than " + std::to_string(maxWavFileBytes) + " bytes");
    if (bytes.size() < 12 || !hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE"))
        return refused("not a RIFF WAVE file");
    // This size leaves out the first 8 bytes but counts the "WAVE" tag, hence at least 4; a
    // 48-byte file may announce up to 40.
    const std::uint32_t riffSize = u32(bytes, 4);
    if (riffSize < 4 || riffSize > bytes.size() - 8)
        return refused("RIFF size " + std::to_string(riffSize) + " does not fit the file");
    // Bytes after the RIFF chunk are not part of the sound.
    const auto riff = bytes.first(8 + static_cast<std::size_t>(riffSize));

    std::optional<FmtFields> fmt;
    std::optional<std::span<const std::uint8_t>> data;
    for (std::size_t at = 12; at < riff.size();) {
        if (riff.size() - at < 8)
            return refused("truncated chunk header");
        const std::uint32_t size = u32(riff, at + 4);
        // Compared by subtraction, which the header check above keeps from wrapping, so a huge
        // size cannot overflow a sum.
        if (size > riff.size() - at - 8)
            return refused("chunk of " + std::to_string(size) + " bytes runs past the end");
        const auto body = riff.subspan(at + 8, size);
        if (hasTag(riff, at, "fmt ")) {
            if (fmt)
                return refused("two format chunks");
            // The last field read starts at byte 14 and takes two; a longer chunk is accepted and
            // its extra bytes are ignored.
            if (size < 16)
                return refused("format chunk too short");
            fmt = FmtFields{.formatTag = u16(body, 0),
                            .channels = u16(body, 2),
                            .blockAlign = u16(body, 12),
                            .bitsPerSample = u16(body, 14),
                            .sampleRate = u32(body, 4),
                            .byteRate = u32(body, 8)};
        } else if (hasTag(riff, at, "data")) {
            if (data)
                return refused("two data chunks");
            data = body;
        }
        // Chunks are padded to an even size; the last pad byte may be missing.
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    if (!fmt)
        return refused("no format chunk");
    if (!data)
        return refused("no data chunk");
    // Checked after the walk, so the two chunks may come in either order.
    if (auto problem = problemWith(*fmt))
        return refused(*problem);
    if (data->empty())
        return refused("no samples");
    // The block size is at least 1 by now, so the division is defined. With 4-byte frames, 10
    // bytes of data leave 2 over and are refused.
    if (data->size() % fmt->blockAlign != 0)
        return refused("data ends inside a sample frame");

    WavReading reading;
    reading.clip.format = {fmt->sampleRate, fmt->channels};
    reading.clip.samples = decodeSamples(*data, fmt->bitsPerSample);
    return reading;
}

WavReading readWavFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return refused("no such file");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return refused("cannot be read (" + error.message() + ")");
    // Tested before the buffer is made, so an oversized file costs no memory.
    if (size > maxWavFileBytes)
        return refused("larger than " + std::to_string(maxWavFileBytes) + " bytes");

    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that shrank since its size was taken fails the read; one that grew still has a byte
    // for peek() to find.
    if (!in.read(reinterpret_cast<char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size())) ||
        in.peek() != std::ifstream::traits_type::eof())
        return refused("cannot be read whole");
    return readWav(bytes);
}

} // namespace bingo

/*
 * Tests the WAV reader on files built in memory, and on a few real ones in a temporary folder.
 * Small builders put together chunks with correct sizes and padding, so that a test can then spoil
 * a single detail. The first tests cover variations the reader must accept; a table of refusals
 * follows, each case naming a piece of the message it expects. Cases that patch bytes at fixed
 * offsets start from the writer's own output and so depend on its layout.
 */
#include "tests/sound/support/temp_folder.h"
#include "window/sound/wav_reader.h"
#include "window/sound/wav_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <algorithm>

using namespace bingo;
using namespace bingo::testing;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Shifts put the low byte first whatever the byte order of the machine.
void put16(Bytes& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(Bytes& out, std::uint32_t value)
{
    put16(out, static_cast<std::uint16_t>(value & 0xffff));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

// The defaults describe consistent mono 16-bit sound at 44100, so a case that names one field
// changes only that and what is derived from it.
struct Fmt {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    int blockAlign = -1; // -1: the one that fits
    long byteRate = -1;
    std::size_t extra = 0; // bytes after the sixteen of plain PCM

    Bytes body() const
    {
        // Two channels of 16 bits give 2 * 16 / 8 = 4 bytes a frame.
        const auto align =
            static_cast<std::uint16_t>(blockAlign >= 0 ? blockAlign : channels * bits / 8);
        Bytes out;
        put16(out, tag);
        put16(out, channels);
        put32(out, rate);
        // Derived from the block size in use, even a forced one: blockAlign 4 gives 44100 * 4 =
        // 176400, so the block size stays the only contradiction in that case.
        put32(out, static_cast<std::uint32_t>(byteRate >= 0 ? byteRate : rate * align));
        put16(out, align);
        put16(out, bits);
        out.resize(out.size() + extra);
        return out;
    }
};

struct Chunk {
    std::string tag;
    Bytes body;
};

// Chunks are written in the order given, repeats and omissions included, which lets tests build
// files with two format chunks or none.
Bytes riff(const std::vector<Chunk>& chunks)
{
    Bytes out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const auto& [tag, body] : chunks) {
        out.insert(out.end(), tag.begin(), tag.end());
        put32(out, static_cast<std::uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        // The pad byte keeps the next chunk at an even offset and is not counted in the chunk's
        // own size: a body of 5 bytes says 5 and takes 6.
        if (body.size() % 2)
            out.push_back(0);
    }
    // The RIFF size leaves out the tag and the size field itself, 8 bytes, but counts pad bytes. A
    // plain format chunk with someSound makes 56 bytes, so it says 48.
    const auto size = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    return out;
}

Bytes samples16(std::initializer_list<std::int16_t> values)
{
    Bytes out;
    for (std::int16_t value : values)
        put16(out, static_cast<std::uint16_t>(value));
    return out;
}

// Six samples, 12 bytes, with both 16-bit extremes among them.
const Bytes someSound = samples16({0, 1000, -1000, 32767, -32768, 7});

// A plain file as our own writer makes it.
Bytes plainFile() { return wavBytes(PcmClip{{44100, 1}, {0, 1000, -1000, 32767, -32768, 7}}); }

TEST(WavReader, ReadsBackWhatTheWriterWrote)
{
    const PcmClip clip{{22050, 2}, {1, -1, 300, -300, 32767, -32768}};
    const auto reading = readWav(wavBytes(clip));
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.clip.format, clip.format);
    EXPECT_EQ(reading.clip.samples, clip.samples);
    // Six samples in two channels are three frames.
    EXPECT_EQ(reading.clip.frames(), 3u);
}

TEST(WavReader, EightBitSamplesAreWidenedAroundTheirMidpoint)
{
    const auto reading = readWav(riff({{"fmt ", Fmt{.bits = 8}.body()}, {"data", {0, 128, 255}}}));
    ASSERT_TRUE(reading.ok()) << reading.problem;
    // Each byte becomes (b - 128) * 256: 0 gives -32768, 128 gives 0 and 255 gives 127 * 256 =
    // 32512, so the top of the 16-bit range is not reached.
    EXPECT_EQ(reading.clip.samples, (std::vector<std::int16_t>{-32768, 0, 32512}));
}

TEST(WavReader, SkipsChunksItDoesNotKnowPaddingIncluded)
{
    // A reader that forgot the pad byte would look for the next header one byte too early and find
    // no format.
    const auto reading =
        readWav(riff({{"LIST", {'I', 'N', 'F', 'O', 'x'}}, // odd: a pad byte follows
                      {"fmt ", Fmt{.extra = 2}.body()},
                      {"fact", {6, 0, 0, 0}},
                      {"data", someSound}}));
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.clip.samples.size(), 6u);
}

TEST(WavReader, TakesTheDataChunkBeforeTheFormatChunk)
{
    const auto reading = readWav(riff({{"data", someSound}, {"fmt ", Fmt{}.body()}}));
    EXPECT_TRUE(reading.ok()) << reading.problem;
}

TEST(WavReader, IgnoresBytesAfterTheRiffChunk)
{
    Bytes bytes = plainFile();
    // The RIFF size stays as it was, so these bytes lie outside the chunk.
    bytes.insert(bytes.end(), {'j', 'u', 'n', 'k'});
    const auto reading = readWav(bytes);
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.clip.samples.size(), 6u);
}

TEST(WavReader, AcceptsALastChunkWithoutItsPadByte)
{
    Bytes bytes = riff({{"fmt ", Fmt{.bits = 8}.body()}, {"data", {1, 2, 3}}});
    // Takes off the pad byte after the three data bytes; the RIFF size must drop with it, from 40
    // to 39, or the file would be refused as cut short.
    bytes.pop_back();
    bytes[4] = static_cast<std::uint8_t>(bytes[4] - 1);
    EXPECT_TRUE(readWav(bytes).ok()) << readWav(bytes).problem;
}

// name also becomes part of the test's name, so it must be unique and made of letters and digits.
struct Refusal {
    std::string name;
    Bytes bytes;
    std::string because; // a word of the reason given
};

// GoogleTest finds this by the argument's type and prints the name instead of the object's raw
// bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class WavReaderRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(WavReaderRefuses, WhatItCannotPlay)
{
    const auto reading = readWav(GetParam().bytes);
    EXPECT_FALSE(reading.ok());
    EXPECT_NE(reading.problem.find(GetParam().because), std::string::npos) << reading.problem;
    // A refusal must not hand over samples read before the fault was noticed.
    EXPECT_TRUE(reading.clip.samples.empty());
}

// The plain file with a little-endian field at byte at set to value.
Bytes patched(std::size_t at, std::uint32_t value, int width = 4)
{
    // Offsets used with it: 4 is the RIFF size, 16 the format chunk's size, 20 the format tag and
    // 40 the data size. The tag needs width 2, or the channel count after it would be overwritten.
    Bytes bytes = plainFile();
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

// The array type admits only four-letter tags at compile time; their terminating zero is not
// copied.
Bytes retagged(std::size_t at, const char (&tag)[5])
{
    Bytes bytes = plainFile();
    std::copy(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

// The RIFF size still states the full length, so it now points past the end.
Bytes cutShort(std::size_t bytes)
{
    Bytes file = plainFile();
    file.resize(file.size() - bytes);
    return file;
}

// Cases with another frame size pass data that fits it, so that only the format is at fault: 24
// bytes are two frames of six 16-bit channels.
Bytes withFormat(const Fmt& fmt, const Bytes& data = someSound)
{
    return riff({{"fmt ", fmt.body()}, {"data", data}});
}

Bytes shortFormatChunk()
{
    Bytes fmt = Fmt{}.body();
    // Cuts off the last field, the bits per sample; riff() writes 14 as the size, so the chunk
    // itself stays within the file.
    fmt.resize(14);
    return riff({{"fmt ", fmt}, {"data", someSound}});
}

Bytes trailingHalfChunkHeader()
{
    Bytes bytes = plainFile();
    bytes.insert(bytes.end(), {'x', 'y'});
    // Brings the two added bytes inside the RIFF chunk, where they are too few for a chunk's
    // 8-byte header.
    bytes[4] += 2;
    return bytes;
}

// The sizes sit at the edges: 13 is one more than the 12 data bytes there are, 3 has no room for
// the WAVE tag, and the huge ones would wrap around if added to an offset in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavReaderRefuses,
    ::testing::Values(
        // The RIFF frame
        Refusal{"Nothing", {}, "RIFF"},
        Refusal{"OnlyTheRiffTag", {'R', 'I', 'F', 'F'}, "RIFF"},
        Refusal{"BigEndianRifx", retagged(0, "RIFX"), "RIFF"},
        Refusal{"NotWave", retagged(8, "AVI "), "RIFF"},
        Refusal{"RiffSizePastTheEnd", patched(4, 1000), "RIFF size"},
        Refusal{"RiffSizeHuge", patched(4, 0xffffffff), "RIFF size"},
        Refusal{"RiffSizeTooSmall", patched(4, 3), "RIFF size"},
        Refusal{"TruncatedInTheData", cutShort(4), "RIFF size"},
        // Chunks
        Refusal{"TruncatedChunkHeader", trailingHalfChunkHeader(), "truncated"},
        Refusal{"DataSizePastTheEnd", patched(40, 13), "past the end"},
        Refusal{"DataSizeHuge", patched(40, 0xfffffff0), "past the end"},
        Refusal{"FormatSizeHuge", patched(16, 0x7fffffff), "past the end"},
        Refusal{"NoFormatChunk", riff({{"data", someSound}}), "no format"},
        Refusal{"NoDataChunk", riff({{"fmt ", Fmt{}.body()}}), "no data"},
        Refusal{"TwoFormatChunks",
                riff({{"fmt ", Fmt{}.body()}, {"fmt ", Fmt{}.body()}, {"data", someSound}}),
                "two format"},
        Refusal{"TwoDataChunks",
                riff({{"fmt ", Fmt{}.body()}, {"data", someSound}, {"data", someSound}}),
                "two data"},
        Refusal{"ShortFormatChunk", shortFormatChunk(), "too short"},
        // Formats not played
        Refusal{"FloatSamples", patched(20, 3, 2), "format tag 3"},
        Refusal{"ExtensibleFormat", patched(20, 0xfffe, 2), "format tag 65534"},
        Refusal{"CompressedAdpcm", patched(20, 2, 2), "format tag 2"},
        Refusal{"NoChannels", withFormat({.channels = 0}), "channels"},
        Refusal{"SixChannels", withFormat({.channels = 6}, Bytes(24)), "channels"},
        Refusal{"TwentyFourBits", withFormat({.bits = 24}, Bytes(6)), "24-bit"},
        Refusal{"TwelveBits", withFormat({.bits = 12}), "12-bit"},
        Refusal{"NoSampleRate", withFormat({.rate = 0}), "sample rate"},
        Refusal{"RateTooLow", withFormat({.rate = 7999}), "sample rate"},
        Refusal{"RateTooHigh", withFormat({.rate = 192001}), "sample rate"},
        // Fields that contradict each other
        Refusal{"BlockAlignWrong", withFormat({.blockAlign = 4}), "block size"},
        Refusal{"BlockAlignZero", withFormat({.blockAlign = 0}), "block size"},
        Refusal{"ByteRateWrong", withFormat({.byteRate = 1}), "byte rate"},
        Refusal{"EmptyData", withFormat({}, {}), "no samples"},
        Refusal{"HalfAFrame", withFormat({.channels = 2}, samples16({1, 2, 3})),
                "inside a sample frame"},
        Refusal{"OddByteOfSixteenBitData", withFormat({}, {1, 2, 3}), "inside a sample frame"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST(WavReader, RefusesMoreBytesThanAnyCueTakesUnread)
{
    // These bytes are all zero and have no RIFF tag, so getting the size message shows that the
    // size is judged first.
    const auto reading = readWav(Bytes(maxWavFileBytes + 1));
    EXPECT_NE(reading.problem.find("larger than"), std::string::npos) << reading.problem;
}

struct WavFileTest : ::testing::Test {
    TempFolder folder;
};

TEST_F(WavFileTest, ReadsAFileWhole)
{
    // The stream is a temporary: it closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(folder / "a.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(plainFile().data()),
               static_cast<std::streamsize>(plainFile().size()));
    const auto reading = readWavFile(folder / "a.wav");
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.clip.samples, (std::vector<std::int16_t>{0, 1000, -1000, 32767, -32768, 7}));
}

TEST_F(WavFileTest, AMissingFileIsRefused)
{
    EXPECT_EQ(readWavFile(folder / "none.wav").problem, "no such file");
}

TEST_F(WavFileTest, AFolderIsRefused)
{
    std::filesystem::create_directory(folder / "clip.wav");
    EXPECT_EQ(readWavFile(folder / "clip.wav").problem, "no such file");
}

TEST_F(WavFileTest, AnOversizedFileIsRefusedUnread)
{
    // Sparse: the size is there, the bytes need not be.
    std::ofstream(folder / "big.wav").close();
    // 4 GiB is 2 to the 32nd, which would look like 0 if the size were cut to 32 bits.
    std::filesystem::resize_file(folder / "big.wav", 4ull << 30);
    const auto reading = readWavFile(folder / "big.wav");
    EXPECT_NE(reading.problem.find("larger than"), std::string::npos) << reading.problem;
}

} // namespace

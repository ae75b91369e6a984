// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "TestWorld.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/AudioFileInfo.h"
#include "engine/platform/AudioDevice.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// tests/fixtures/audio/tone.ogg: 0.5 s of 440 Hz, mono Vorbis at 22050 Hz (11025 samples), made
// with `sox -n -r 22050 -c 1 -C 0 tone.ogg synth 0.5 sine 440 vol 0.5`.
const fs::path FIXTURES = fs::path(TOYSHOP_SOURCE_RESOURCES).parent_path() / "tests/fixtures/audio";

// Appends the lowest `bytes` bytes of v, least significant first, which is the byte order WAV
// headers use: put(s, 8000, 4) appends 40 1F 00 00 in hex.
void put(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A PCM WAV with an extra chunk before the samples, as some editors write.
std::string wav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames, bool listChunk = true) {
    // One frame is a sample for each channel, so 2 channels of 16 bits make 4 bytes, and 44100
    // such frames make 176400 bytes of sound.
    uint32_t block = channels * bits / 8, data = frames * block;
    std::string fmt, s;
    // The fields must stand in the order of a PCM fmt chunk: format 1, channels, sample rate,
    // bytes per second, bytes per frame, then bits per sample. They come to 16 bytes.
    put(fmt, 1, 2), put(fmt, channels, 2), put(fmt, rate, 4), put(fmt, rate * block, 4), put(fmt, block, 2);
    put(fmt, bits, 2);
    s = "RIFF";
    // The RIFF size stays 0 in each file built here, so the tests that expect a length also
    // require that the reader does not depend on it.
    put(s, 0, 4);
    s += "WAVEfmt ";
    put(s, static_cast<uint32_t>(fmt.size()), 4);
    s += fmt;
    if (listChunk) {
        s += "LIST";
        // The size given is 5 although 6 bytes follow, since RIFF leaves the padding byte out of a
        // chunk's size. A reader that skips only 5 bytes would look for the data chunk one byte
        // too early.
        put(s, 5, 4);
        s += std::string("INFOx") + '\0';  // odd size, padded
    }
    s += "data";
    put(s, data, 4);
    s += std::string(data, '\0');
    return s;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives each test an empty log and a scratch folder. The process id in the folder's name keeps
// test programs that run at the same time out of each other's files.
struct AudioLengthTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("toyshop-audio-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir);
        Log::clear();
        Log::setEcho(false);
    }
    void TearDown() override {
        fs::remove_all(dir);
        Log::setEcho(true);
    }
    std::string write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // the bytes are on disk before the caller gets the path.
        std::ofstream((dir / name).string(), std::ios::binary) << bytes;
        return (dir / name).string();
    }
};

}  // namespace

TEST_F(AudioLengthTest, WavLengthIsItsSamplesOverTheByteRate) {
    struct Case {
        uint32_t rate;
        uint16_t channels, bits;
        uint32_t frames;
        float seconds;
    };
    // The cases vary rate, channels and sample width so that a wrong byte rate shows: 12000 mono
    // 16-bit frames are 24000 bytes, and at 96000 bytes a second they last 0.25 s.
    const Case cases[] = {{44100, 2, 16, 44100, 1.0f}, {22050, 1, 8, 5512, 5512.0f / 22050}, {48000, 1, 16, 12000, 0.25f}};
    for (auto& c : cases) {
        std::string error;
        auto len = AudioFileInfo::length(write("a.wav", wav(c.rate, c.channels, c.bits, c.frames)), error);
        ASSERT_TRUE(len) << error;
        EXPECT_NEAR(*len, c.seconds, 1e-6);
    }
}

TEST_F(AudioLengthTest, OggLengthComesFromTheHeadersOfTheFixture) {
    std::string error;
    auto len = AudioFileInfo::length((FIXTURES / "tone.ogg").string(), error);
    ASSERT_TRUE(len) << error;
    EXPECT_FLOAT_EQ(*len, 0.5f);
}

TEST_F(AudioLengthTest, BrokenFilesSayWhatIsWrongAndWhere) {
    std::string ogg = readFile(FIXTURES / "tone.ogg");
    // Without the LIST chunk the offsets are fixed: fmt starts at byte 12 and its fields at 20,
    // data starts at 36, its size at 40 and the samples at 44. The cuts and patches below count on
    // this, for instance a cut at 30 ends inside the fmt fields.
    std::string good = wav(8000, 1, 16, 800, false);
    struct Case {
        std::string name, bytes, fragment;
    };
    const Case cases[] = {
        {"empty.wav", "", "neither an Ogg nor a WAV"},
        {"text.ogg", "hello, not a sound", "neither an Ogg nor a WAV"},
        {"nofmt.wav", std::string("RIFF\0\0\0\0WAVEdata\4\0\0\0abcd", 24), "before a usable fmt chunk"},
        {"cut.wav", good.substr(0, 30), "fmt chunk at byte 12 is cut short"},
        {"nodata.wav", good.substr(0, 36), "no data chunk"},
        {"firstpage.ogg", ogg.substr(0, 40), "no Vorbis or Opus identification header"},
        // The pages holding the end are lost: only pages without a granule position remain.
        {"headonly.ogg", ogg.substr(0, 58) + std::string(64, 'x'), "no Ogg page with a granule position"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioFileInfo::length(write(c.name, c.bytes), error)) << c.name;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.name << ": " << error;
    }
    // Files that play only in part give what they hold and say what is missing.
    std::string lying = good;
    // The explicit length 4 keeps the two zero bytes, which a plain C string would drop. The file
    // would then be shorter and its samples shifted.
    lying.replace(40, 4, std::string("\x40\x1f\0\0", 4));  // 8000 bytes of sound said, 1600 there
    std::string noEnd = ogg;
    // Byte 5 of an Ogg page header holds its flags, among them the end of the stream. The offset
    // 3409 belongs to this very fixture, so a newly made tone.ogg needs new numbers here and in
    // the expected messages. The page's checksum is left as it was, and a length is still
    // expected.
    noEnd[3409 + 5] = 0;  // the last page no longer ends the stream: what follows it was lost
    // The last case is a WAV under an .ogg name, so the reader has to tell the format from the
    // bytes and not from the extension.
    const Case partial[] = {
        {"cutpage.ogg", ogg.substr(0, ogg.size() - 100), "the last Ogg page, at byte 3409, is cut short by 100 bytes"},
        {"noend.ogg", noEnd, "at byte 3409, does not end the stream"},
        {"lying.ogg", lying, "the data chunk at byte 36 gives 8000 bytes of sound but the file holds 1600"},
    };
    // Here a length and an error text come back together, so a caller must test the returned
    // value, not the text, to learn whether a length was found.
    for (auto& c : partial) {
        std::string error;
        EXPECT_TRUE(AudioFileInfo::length(write(c.name, c.bytes), error)) << c.name;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(AudioFileInfo::length((dir / "missing.ogg").string(), error));
    // A data size left open by a streaming writer counts what the file holds.
    std::string open = good;
    open.replace(40, 4, std::string(4, '\xFF'));
    auto len = AudioFileInfo::length(write("open.wav", open), error);
    ASSERT_TRUE(len) << error;
    // The 1600 bytes present, at 8000 samples of 2 bytes a second, last 0.1 s.
    EXPECT_NEAR(*len, 0.1f, 1e-6);
}

// The asset root is shared by the whole process, so it is pointed at the scratch folder for this
// test and set back at the end for the tests that follow.
TEST_F(AudioLengthTest, AssetsFillTheClipLengthAndTheHeadlessDeviceKeepsItsTime) {
    fs::create_directories(dir / "Model/sounds");
    fs::copy_file(FIXTURES / "tone.ogg", dir / "Model/sounds/tone.ogg");
    std::ofstream(dir / "Model/sounds/click.wav", std::ios::binary) << wav(44100, 1, 16, 4410);
    std::ofstream(dir / "Model/sounds/bad.wav", std::ios::binary) << "RIFF";
    TestWorld tw;
    Assets::instance().setRoot(dir.string());
    auto tone = Assets::instance().clip("sounds/tone");
    auto click = Assets::instance().clip("sounds/click");
    auto bad = Assets::instance().clip("sounds/bad");
    // A clip whose file cannot be read is still handed out, with length 0 and a warning in the
    // log, so callers get an object and not null.
    ASSERT_TRUE(tone && click && bad);
    EXPECT_FLOAT_EQ(tone->length, 0.5f);
    EXPECT_FLOAT_EQ(click->length, 0.1f);
    EXPECT_EQ(bad->length, 0);
    EXPECT_TRUE(Log::contains("bad.wav", LogLevel::Warning));
    auto& device = tw.platform.audio();
    int voice = device.play(*tone, false, 1);
    // The headless device moves only when told to: 0.49 s leaves the 0.5 s tone playing, and 0.02
    // s more takes it past its end.
    device.advance(0.49f);
    EXPECT_TRUE(device.isPlaying(voice));
    device.advance(0.02f);
    EXPECT_FALSE(device.isPlaying(voice));
    Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
}

// The real device, on SDL's dummy driver, decodes to the same length the headers give.
TEST_F(AudioLengthTest, MixerDecodesToTheLengthTheHeadersGive) {
    // The driver has to be chosen before the device is made, because SDL reads the variable when
    // it opens audio.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = makeMixerAudio();
    if (!device) GTEST_SKIP() << "no dummy audio driver";
    // The clips start with length 0, so the lengths checked below can only have come from
    // prepare().
    AudioClip ogg{"tone", (FIXTURES / "tone.ogg").string(), 0, nullptr};
    AudioClip pcm{"click", write("click.wav", wav(22050, 2, 16, 2205)), 0, nullptr};
    // The bytes begin with the Ogg page mark, so a look at the first four alone would accept them;
    // preparing the clip has to fail all the same.
    AudioClip junk{"junk", write("junk.ogg", "OggS but nothing more"), 0, nullptr};
    ASSERT_TRUE(device->prepare(ogg));
    ASSERT_TRUE(device->prepare(pcm));
    EXPECT_FALSE(device->prepare(junk));
    EXPECT_NEAR(ogg.length, 0.5f, 1e-3);
    EXPECT_NEAR(pcm.length, 0.1f, 1e-3);
    // Looped, so that the 0.1 s clip cannot run out before the checks on its voice.
    int v = device->play(pcm, true, 0.5f);
    EXPECT_TRUE(device->isPlaying(v));
    EXPECT_NEAR(device->voiceVolume(v), 0.5f, 0.01f);
    device->stop(v);
    EXPECT_FALSE(device->isPlaying(v));
    // A clip that cannot be played gives 0 in place of a voice number.
    EXPECT_EQ(device->play(junk, false, 1), 0);
}

// Music is streamed from its file, not decoded whole; only one stream plays, and the short clips
// go on beside it on their channels.
TEST_F(AudioLengthTest, LongClipsAreStreamedOneAtATimeBesideTheShortOnes) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = makeMixerAudio();
    if (!device) GTEST_SKIP() << "no dummy audio driver";
    // Fills in the length before prepare(), unlike the test above, and falls back to 0 if the file
    // gives none.
    auto clipOf = [](const std::string& name, const std::string& file) {
        AudioClip c{name, file, 0, nullptr};
        std::string error;
        c.length = AudioFileInfo::length(file, error).value_or(0);
        return c;
    };
    std::string music = std::string(TOYSHOP_SOURCE_RESOURCES) + "/Model/music/";
    AudioClip first = clipOf("default", music + "default.ogg");
    AudioClip second = clipOf("checkout", music + "checkout.ogg");
    AudioClip tone = clipOf("tone", (FIXTURES / "tone.ogg").string());
    ASSERT_TRUE(first.isLong());
    ASSERT_TRUE(device->prepare(first));
    ASSERT_TRUE(device->prepare(tone));
    EXPECT_TRUE(first.streamed);
    EXPECT_FALSE(tone.streamed);
    EXPECT_GT(first.length, AudioClip::STREAM_SECONDS) << "the length stays the one the headers give";

    int a = device->play(first, true, 0.4f);
    int t = device->play(tone, true, 1.0f);
    EXPECT_TRUE(device->isPlaying(a));
    EXPECT_TRUE(device->isPlaying(t));
    EXPECT_NEAR(device->voiceVolume(a), 0.4f, 0.01f);
    device->setVolume(a, 0.2f);
    EXPECT_NEAR(device->voiceVolume(a), 0.2f, 0.01f);
    EXPECT_NEAR(device->voiceVolume(t), 1.0f, 0.01f) << "the stream's volume is its own";

    // The second track was never prepared here, so play() has to open its stream itself as well as
    // end the first one.
    int b = device->play(second, true, 1.0f);
    EXPECT_FALSE(device->isPlaying(a)) << "the second track took the stream over";
    EXPECT_TRUE(device->isPlaying(b));
    // The old number must not reach the stream that b now holds, or a late stop for the first
    // track would silence the second.
    device->stop(a);  // a voice that ended stops nothing
    EXPECT_TRUE(device->isPlaying(b));
    device->stop(b);
    EXPECT_FALSE(device->isPlaying(b));
    EXPECT_TRUE(device->isPlaying(t));
    device->stop(t);
}

// Reading a MIDI file's timing: where it ends and how its tempo changes map ticks to time.
#ifdef TQ_HAVE_AUDIO
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/midi_file.h"
#include "core/media.h"
#include "tests/support/midi_bytes.h"

namespace tq {

namespace {

using Bytes = MidiBytes;

void Append(Bytes& b, std::initializer_list<int> v) {
  for (int x : v) b.push_back(static_cast<uint8_t>(x));
}
Bytes Tempo(uint32_t delta, uint32_t us) {
  Bytes e;
  AppendVariableLength(e, delta);
  Append(e, {0xFF, 0x51, 0x03});
  AppendBigEndian(e, us, 3);
  return e;
}
Bytes EndOfTrack(uint32_t delta) {
  Bytes e;
  AppendVariableLength(e, delta);
  Append(e, {0xFF, 0x2F, 0x00});
  return e;
}
Bytes File(uint16_t format, uint16_t division, const std::vector<Bytes>& tracks) {
  Bytes b{'M', 'T', 'h', 'd'};
  AppendBigEndian(b, 6, 4);
  AppendBigEndian(b, format, 2);
  AppendBigEndian(b, static_cast<uint32_t>(tracks.size()), 2);
  AppendBigEndian(b, division, 2);
  for (const Bytes& t : tracks) {
    Append(b, {'M', 'T', 'r', 'k'});
    AppendBigEndian(b, static_cast<uint32_t>(t.size()), 4);
    b.insert(b.end(), t.begin(), t.end());
  }
  return b;
}
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace

TEST(MidiTiming, TempoChangesFromAnyTrackShapeTheLength) {
  // Conductor track: 120 bpm, then 60 bpm after one beat; the notes end four beats in.
  const Bytes conductor = Cat({Tempo(0, 500000), Tempo(480, 1000000), EndOfTrack(0)});
  Bytes notes;
  Append(notes, {0x00, 0xC0, 0x49});              // program change: one data byte
  Append(notes, {0x00, 0x90, 60, 100});           // note on
  Append(notes, {0x83, 0x60, 64, 100});           // 480 later, running status: another note on
  Append(notes, {0x00, 0xF0, 0x03, 1, 2, 0xF7});  // a sysex is skipped by its length
  Append(notes, {0x8E, 0x00, 0x80, 60, 0});       // 1792 later
  Append(notes, {0x00, 64, 0});                   // running status note off
  const Bytes t2 = Cat({notes, EndOfTrack(0)});
  const auto t = ReadMidiTiming(File(1, 480, {conductor, t2}));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->tracks, 2);
  EXPECT_EQ(t->endTick, 480 + 1792);
  EXPECT_DOUBLE_EQ(t->msAt(480), 500.0);
  // 480 ticks at 120 bpm, then 1792 at 60 bpm.
  EXPECT_DOUBLE_EQ(t->lengthMs(), 500.0 + 1792.0 / 480.0 * 1000.0);

  // Without any tempo the file runs at 120 beats a minute.
  const auto plain = ReadMidiTiming(File(0, 96, {EndOfTrack(96 * 3)}));
  ASSERT_TRUE(plain);
  EXPECT_DOUBLE_EQ(plain->lengthMs(), 1500.0);
  ASSERT_EQ(plain->tempos.size(), 1u);
  EXPECT_EQ(plain->tempos[0].tick, 0);
  EXPECT_EQ(plain->tempos[0].microsPerQuarter, 500000);

  // The first tempo comes late, from the second track: the list still starts at tick 0, at 120 bpm.
  const auto late = ReadMidiTiming(
      File(1, 480, {Cat({Tempo(960, 250000), EndOfTrack(0)}), Cat({Tempo(480, 1000000), EndOfTrack(480)})}));
  ASSERT_TRUE(late);
  ASSERT_EQ(late->tempos.size(), 3u);
  EXPECT_EQ(late->tempos[0].tick, 0);
  EXPECT_EQ(late->tempos[0].microsPerQuarter, 500000);
  EXPECT_EQ(late->tempos[1].tick, 480);
  EXPECT_EQ(late->tempos[2].tick, 960);
  EXPECT_DOUBLE_EQ(late->lengthMs(), 500.0 + 1000.0);
}

TEST(MidiTiming, SmpteTimingCountsFramesNotBeats) {
  // 25 frames a second, 40 ticks a frame: 1000 ticks a second whatever the tempo says.
  const auto t = ReadMidiTiming(
      File(0, static_cast<uint16_t>((0x100 - 25) << 8 | 40), {Cat({Tempo(0, 250000), EndOfTrack(2500)})}));
  ASSERT_TRUE(t);
  EXPECT_DOUBLE_EQ(t->lengthMs(), 2500.0);
}

TEST(MidiTiming, RefusesWhatIsNotAWholeMidiFile) {
  const Bytes good = File(0, 480, {Cat({Tempo(0, 500000), EndOfTrack(480)})});
  ASSERT_TRUE(ReadMidiTiming(good));
  EXPECT_FALSE(ReadMidiTiming({}));
  EXPECT_FALSE(ReadMidiTiming(Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0}));
  for (size_t cut : {good.size() - 1, good.size() - 5, static_cast<size_t>(20), static_cast<size_t>(13)})
    EXPECT_FALSE(ReadMidiTiming(Bytes(good.begin(), good.begin() + static_cast<long>(cut)))) << cut;
  // More tracks announced than present.
  Bytes missing = good;
  missing[11] = 2;
  EXPECT_FALSE(ReadMidiTiming(missing));
  // A delta time of five bytes overruns the format's limit.
  EXPECT_FALSE(ReadMidiTiming(File(0, 480, {Bytes{0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0x00}})));
  // Running status with nothing to run on.
  EXPECT_FALSE(ReadMidiTiming(File(0, 480, {Bytes{0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00}})));
  // A meta event longer than its track.
  EXPECT_FALSE(ReadMidiTiming(File(0, 480, {Bytes{0x00, 0xFF, 0x01, 0x7F, 'a'}})));
  // Zero ticks per beat.
  EXPECT_FALSE(ReadMidiTiming(File(0, 0, {EndOfTrack(0)})));
}

Bytes Meta(int type, const std::string& data) {
  Bytes e{0x00, 0xFF, static_cast<uint8_t>(type)};
  AppendVariableLength(e, static_cast<uint32_t>(data.size()));
  e.insert(e.end(), data.begin(), data.end());
  return e;
}

TEST(MidiTiming, ReadsTheLevelsForOtherSoundFonts) {
  const std::string maker(1, '\x7D');
  const struct {
    std::string event;
    int type;
    bool read;
    double db;
  } cases[] = {
      {maker + "level FluidR3_GM.sf2 +4.9", 0x7F, true, 4.9},
      {maker + "level FluidR3_GM.sf2 -0.6", 0x7F, true, -0.6},
      {maker + "level My Font.sf2 2", 0x7F, true, 2.0},       // a file name may hold spaces
      {"level FluidR3_GM.sf2 +4.9", 0x7F, false, 0},          // no maker
      {"\x43level FluidR3_GM.sf2 +4.9", 0x7F, false, 0},      // another maker's event
      {maker + "level FluidR3_GM.sf2 +4.9", 0x01, false, 0},  // a text event says nothing
      {maker + "level FluidR3_GM.sf2", 0x7F, false, 0},
      {maker + "level FluidR3_GM.sf2 loud", 0x7F, false, 0},
      {maker + "level FluidR3_GM.sf2 4.9dB", 0x7F, false, 0},
      {maker + "level FluidR3_GM.sf2 nan", 0x7F, false, 0},
      {maker + "level FluidR3_GM.sf2 +90", 0x7F, false, 0},  // no soundfont needs that much
      {maker + "level  +3", 0x7F, false, 0},                 // no file name
  };
  for (const auto& c : cases) {
    const auto t = ReadMidiTiming(File(0, 480, {Cat({Meta(c.type, c.event), Tempo(0, 500000), EndOfTrack(480)})}));
    ASSERT_TRUE(t) << c.event;
    EXPECT_DOUBLE_EQ(t->lengthMs(), 500.0) << c.event;
    ASSERT_EQ(t->levels.size(), c.read ? 1u : 0u) << c.event;
    if (c.read) {
      EXPECT_DOUBLE_EQ(t->levelDb(t->levels[0].soundFont), c.db) << c.event;
    }
  }
  const auto t = ReadMidiTiming(File(0, 480, {Cat({Meta(0x7F, maker + "level FluidR3_GM.sf2 +4.9"), EndOfTrack(0)})}));
  ASSERT_TRUE(t);
  EXPECT_DOUBLE_EQ(t->levelDb("FluidR3_GM.sf2"), 4.9);
  EXPECT_DOUBLE_EQ(t->levelDb("TimGM6mb.sf2"), 0.0);  // the soundfont the tune's expression is set for
}

TEST(MidiTiming, ShippedTunesLastOverAMinute) {
  const auto media = std::filesystem::path(TQ_TEST_SOURCE_DIR) / ".." / "data" / "media";
  int tunes = 0;
  for (const char* name : kMediaFiles) {
    if (std::filesystem::path(name).extension() != ".mid") continue;
    ++tunes;
    std::ifstream in(media / name, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto t = ReadMidiTiming(bytes);
    ASSERT_TRUE(t) << name;
    EXPECT_GE(t->lengthMs(), 60000.0) << name;
    EXPECT_LE(t->lengthMs(), 150000.0) << name;
    // Levelled for the full soundfont too, by a sane amount.
    ASSERT_EQ(t->levels.size(), 1u) << name;
    EXPECT_EQ(t->levels[0].soundFont, "FluidR3_GM.sf2") << name;
    EXPECT_LE(std::abs(t->levels[0].db), 10.0) << name;
  }
  EXPECT_EQ(tunes, 5);
}

}  // namespace tq
#endif

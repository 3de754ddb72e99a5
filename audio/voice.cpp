/*
 * Ties a mixer track to a playable sound with a position. Each Voice adds its track under the
 * mixer's lock when built and removes it when destroyed, and every touch of the track's fields
 * here takes that same lock; playing_ and ended_ are this side's copy of its state. StaticVoice
 * puts the whole sound, brought to the mixer's rate once, in a single chunk. StreamVoice reads its
 * source in kFrames blocks, resamples them when the rates differ and keeps about kAhead frames
 * queued, with update called repeatedly to top up and to notice the end.
 */
#include "audio/voice.h"

#include <algorithm>
#include <mutex>

#include "audio/mixer.h"

namespace tq {

Voice::Voice(Mixer& mixer, int channels, bool whole, int64_t lengthMs) : mixer_(mixer), lengthMs_(lengthMs) {
  std::lock_guard guard(mixer_.lock());
  track_ = mixer_.add(channels, whole);
}

Voice::~Voice() {
  std::lock_guard guard(mixer_.lock());
  mixer_.remove(track_);
}

void Voice::setGain(float gain) {
  std::lock_guard guard(mixer_.lock());
  track_->gain = gain;
}

// Played frames at the mixer's rate become ms, capped one below the length: a 3000 ms sound
// reports at most 2999 until ended_ is set, then 3000.
int64_t Voice::positionMs() {
  if (ended_) return lengthMs_;
  int64_t played = 0;
  {
    std::lock_guard guard(mixer_.lock());
    played = track_->played;
  }
  // Below the length until the sound has really ended.
  return std::clamp<int64_t>(played * 1000 / Mixer::kRate, 0, std::max<int64_t>(lengthMs_ - 1, 0));
}

// --- StaticVoice

namespace {

// Equal rates copy the samples; otherwise the whole sound goes through one process call, which
// yields frames * kRate / rate frames, rounded down, starting delayFrames() late, with that span
// of the tail left in the filter.
std::vector<int16_t> AtMixerRate(const DecodedSound& sound) {
  Resampler r(sound.channels, sound.rate, Mixer::kRate);
  if (!r.needed()) return sound.samples;
  std::vector<int16_t> out;
  r.process(sound.samples.data(), sound.samples.size() / static_cast<size_t>(sound.channels), out);
  return out;
}

}  // namespace

// The length is taken at the file's own rate: 22050 frames at 22050 Hz give 1000 ms.
StaticVoice::StaticVoice(Mixer& mixer, const DecodedSound& sound)
    : Voice(mixer, sound.channels, true,
            static_cast<int64_t>(sound.samples.size() / static_cast<size_t>(sound.channels)) * 1000 / sound.rate) {
  std::vector<int16_t> frames = AtMixerRate(sound);
  std::lock_guard guard(mixer_.lock());
  track_->chunks.push_back(std::move(frames));
}

void StaticVoice::update() {
  if (!playing_) return;
  std::lock_guard guard(mixer_.lock());
  // Only the track's ended flag ends a static sound; copying it to ended_ makes play do nothing
  // until a rewind.
  if (track_->ended) {
    playing_ = false;
    ended_ = true;
  }
}

void StaticVoice::play() {
  // Updating first keeps a sound that ended since the last update from being started again.
  update();
  if (ended_ || playing_) return;
  std::lock_guard guard(mixer_.lock());
  track_->playing = true;  // from the start after a rewind, from where it halted after a pause
  playing_ = true;
}

void StaticVoice::halt() {
  update();
  if (!playing_) return;
  std::lock_guard guard(mixer_.lock());
  track_->playing = false;
  playing_ = false;
}

void StaticVoice::rewind() {
  std::lock_guard guard(mixer_.lock());
  track_->playing = false;
  track_->ended = false;
  track_->at = 0;
  track_->played = 0;
  playing_ = false;
  ended_ = false;
}

// --- StreamVoice

StreamVoice::StreamVoice(Mixer& mixer, std::unique_ptr<PcmSource> source, int64_t lengthMs)
    : Voice(mixer, source->channels(), false, lengthMs),
      pcm_(std::move(source)),
      resampler_(pcm_->channels(), pcm_->rate(), Mixer::kRate),
      scratch_(resampler_.needed() ? kFrames * static_cast<size_t>(pcm_->channels()) : 0) {}

// The lock is dropped while the source is read and resampled, and taken again only to push each
// chunk. A short read marks the source drained; a block that yields no frames at the new rate is
// skipped.
int64_t StreamVoice::fill() {
  int64_t waiting = 0;
  {
    std::lock_guard guard(mixer_.lock());
    waiting = track_->waiting();
  }
  const size_t channels = static_cast<size_t>(pcm_->channels());
  while (waiting < kAhead && !drained_) {
    // At the mixer's rate the source is read straight into the chunk the mixer will play.
    std::vector<int16_t> chunk(resampler_.needed() ? 0 : kFrames * channels);
    const size_t got = pcm_->read(resampler_.needed() ? scratch_.data() : chunk.data(), kFrames);
    if (got < kFrames) drained_ = true;
    if (got == 0) break;
    if (resampler_.needed())
      resampler_.process(scratch_.data(), got, chunk);
    else
      chunk.resize(got * channels);
    const int64_t frames = static_cast<int64_t>(chunk.size() / channels);
    if (frames == 0) continue;
    std::lock_guard guard(mixer_.lock());
    track_->chunks.push_back(std::move(chunk));
    waiting = track_->waiting();
  }
  if (drained_) pcm_->idle();
  return waiting;
}

void StreamVoice::play() {
  update();
  if (ended_ || playing_) return;
  // A zero from fill means nothing could be queued; with the source drained, the sound counts as
  // ended.
  if (fill() == 0) {  // nothing to play: a stream already at its end
    ended_ = drained_;
    return;
  }
  std::lock_guard guard(mixer_.lock());
  track_->playing = true;
  playing_ = true;
}

void StreamVoice::halt() {
  update();
  if (!playing_) return;
  std::lock_guard guard(mixer_.lock());
  track_->playing = false;
  playing_ = false;
}

void StreamVoice::rewind() {
  {
    std::lock_guard guard(mixer_.lock());
    track_->playing = false;
    track_->chunks.clear();
    track_->at = 0;
    track_->played = 0;
  }
  playing_ = false;
  ended_ = false;
  // A source that cannot go back counts as drained, so the next play queues nothing and ends.
  drained_ = !pcm_->rewind();
  // A fresh resampler starts its frame counts and held-back frames over with the stream.
  resampler_ = Resampler(pcm_->channels(), pcm_->rate(), Mixer::kRate);
  pcm_->idle();
}

void StreamVoice::update() {
  if (!playing_) return;
  // The sound ends only once the source is drained and fill finds nothing left queued.
  if (fill() > 0 || !drained_) return;
  // Every frame the source gave has been played.
  std::lock_guard guard(mixer_.lock());
  track_->playing = false;
  playing_ = false;
  ended_ = true;
}

}  // namespace tq

#include "audio/voice.h"

#include <AL/al.h>

#include <algorithm>

namespace tq {

namespace {

ALenum Format(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

unsigned NewSource() {
  ALuint s = 0;
  alGenSources(1, &s);
  // Every sound is heard as recorded, in the middle, whatever the listener does.
  alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(s, AL_POSITION, 0.f, 0.f, 0.f);
  alSourcef(s, AL_ROLLOFF_FACTOR, 0.f);
  return s;
}

}  // namespace

Voice::Voice(int64_t lengthMs) : source_(NewSource()), lengthMs_(lengthMs) {}

Voice::~Voice() {
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
}

void Voice::setGain(float gain) { alSourcef(source_, AL_GAIN, gain); }

int Voice::state() const {
  ALint st = AL_INITIAL;
  alGetSourcei(source_, AL_SOURCE_STATE, &st);
  return st;
}

int64_t Voice::clampBeforeEnd(int64_t ms) const {
  return std::clamp<int64_t>(ms, 0, std::max<int64_t>(lengthMs_ - 1, 0));
}

// --- StaticVoice

StaticVoice::StaticVoice(const DecodedSound& sound)
    : Voice(static_cast<int64_t>(sound.samples.size() / sound.channels) * 1000 / sound.rate), rate_(sound.rate) {
  alGenBuffers(1, &buffer_);
  alBufferData(buffer_, Format(sound.channels), sound.samples.data(),
               static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), sound.rate);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
}

StaticVoice::~StaticVoice() {
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteBuffers(1, &buffer_);
}

void StaticVoice::noticeEnd() {
  if (playing_ && state() == AL_STOPPED) {
    playing_ = false;
    ended_ = true;
  }
}

void StaticVoice::play() {
  noticeEnd();
  if (ended_ || playing_) return;
  alSourcePlay(source_);  // from the start after a rewind, from where it halted after a pause
  playing_ = true;
}

void StaticVoice::halt() {
  noticeEnd();
  if (!playing_) return;
  alSourcePause(source_);
  playing_ = false;
}

void StaticVoice::rewind() {
  alSourceRewind(source_);
  playing_ = false;
  ended_ = false;
}

void StaticVoice::update() { noticeEnd(); }

int64_t StaticVoice::positionMs() {
  if (ended_) return lengthMs_;
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  return clampBeforeEnd(static_cast<int64_t>(offset) * 1000 / rate_);
}

// --- StreamVoice

StreamVoice::StreamVoice(std::unique_ptr<PcmSource> source, int64_t lengthMs)
    : Voice(lengthMs), pcm_(std::move(source)), scratch_(kFrames * 2) {
  alGenBuffers(kBuffers, buffers_.data());
  free_.assign(buffers_.begin(), buffers_.end());
}

StreamVoice::~StreamVoice() {
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteBuffers(kBuffers, buffers_.data());
}

int StreamVoice::queued() const { return kBuffers - static_cast<int>(free_.size()); }

void StreamVoice::fill(int count) {
  const int channels = pcm_->channels();
  while (count-- > 0 && !free_.empty() && !drained_) {
    const size_t got = pcm_->read(scratch_.data(), kFrames);
    if (got < kFrames) drained_ = true;
    if (got == 0) break;
    const unsigned b = free_.back();
    free_.pop_back();
    alBufferData(b, Format(channels), scratch_.data(), static_cast<ALsizei>(got * channels * sizeof(int16_t)),
                 pcm_->rate());
    alSourceQueueBuffers(source_, 1, &b);
    framesIn_[std::find(buffers_.begin(), buffers_.end(), b) - buffers_.begin()] = got;
  }
  if (drained_) pcm_->idle();
}

void StreamVoice::unqueueProcessed() {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint b = 0;
    alSourceUnqueueBuffers(source_, 1, &b);
    framesDone_ += static_cast<int64_t>(framesIn_[std::find(buffers_.begin(), buffers_.end(), b) - buffers_.begin()]);
    free_.push_back(b);
  }
}

void StreamVoice::play() {
  update();
  if (ended_ || playing_) return;
  if (queued() == 0) fill(2);  // two buffers start it; update() tops the queue up
  if (queued() == 0) {
    ended_ = drained_;
    return;
  }
  alSourcePlay(source_);
  playing_ = true;
}

void StreamVoice::halt() {
  update();
  if (!playing_) return;
  alSourcePause(source_);
  playing_ = false;
}

void StreamVoice::rewind() {
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);  // takes every buffer off the queue
  free_.assign(buffers_.begin(), buffers_.end());
  framesDone_ = 0;
  playing_ = false;
  ended_ = false;
  drained_ = !pcm_->rewind();
  pcm_->idle();
}

void StreamVoice::update() {
  if (!playing_) return;
  unqueueProcessed();
  fill(kBuffers);
  if (state() != AL_PLAYING) {
    if (queued() > 0) {
      alSourcePlay(source_);  // it ran dry before we refilled: carry on
    } else if (drained_) {
      playing_ = false;
      ended_ = true;
    }
  }
}

int64_t StreamVoice::positionMs() {
  if (ended_) return lengthMs_;
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  return clampBeforeEnd((framesDone_ + offset) * 1000 / pcm_->rate());
}

}  // namespace tq

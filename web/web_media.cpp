/*
 * Forwards each media call through a small EM_JS bridge to the page's Module.tqAudio, after
 * checking the element index against kMediaCount. An out-of-range element does nothing and reads
 * 0. Positions and lengths come back from JavaScript as doubles and are truncated to whole
 * numbers.
 */
#include "web/web_media.h"

#include <emscripten/emscripten.h>

// Each call reaches Module.tqAudio when audio.js made it (a browser with Web Audio).
EM_JS(void, TqAudioBind, (int element, const char* path), {
  var a = Module['tqAudio'];
  if (a) a.bind(element, UTF8ToString(path));
});
EM_JS(void, TqAudioSend, (int element, int cmd), {
  var a = Module['tqAudio'];
  if (a) a.send(element, cmd);
});
EM_JS(double, TqAudioPosition, (int element), {
  var a = Module['tqAudio'];
  return a ? a.position(element) : 0;
});
EM_JS(double, TqAudioLength, (int element), {
  var a = Module['tqAudio'];
  return a ? a.length(element) : 0;
});
EM_JS(void, TqAudioVolume, (int element, double gain), {
  var a = Module['tqAudio'];
  if (a) a.setVolume(element, gain);
});

namespace {

// Element indices run from 0 to kMediaCount - 1; any other index reaches no engine.
bool Valid(int element) { return element >= 0 && element < tq::kMediaCount; }

}  // namespace

namespace tq {

void WebMedia::setFile(int element, const std::string& path) {
  if (Valid(element)) TqAudioBind(element, path.c_str());
}

void WebMedia::send(int element, MediaCommand cmd) {
  // audio.js numbers the commands as MediaCommand does.
  if (Valid(element)) TqAudioSend(element, static_cast<int>(cmd));
}

int64_t WebMedia::position(int element) const {
  // The cast truncates the engine's double toward zero, so 1234.9 reads as 1234.
  return Valid(element) ? static_cast<int64_t>(TqAudioPosition(element)) : 0;
}

int64_t WebMedia::length(int element) const {
  return Valid(element) ? static_cast<int64_t>(TqAudioLength(element)) : 0;
}

void WebMedia::setVolume(int element, double gain) {
  if (Valid(element)) TqAudioVolume(element, gain);
}

}  // namespace tq

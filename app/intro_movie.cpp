/*
 * Starts and stops the intro's animated picture as the browser element shows or hides one. follow
 * may be called repeatedly and keeps at most one QMovie, a child of owner_, whose frame signal
 * runs the stored callback; an oversized file stays refused until the element hides.
 */
#include "app/intro_movie.h"

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/media.h"

namespace tq {

IntroMovie::IntroMovie(QObject* owner, std::function<void()> frameChanged)
    : owner_(owner), frameChanged_(std::move(frameChanged)) {}

void IntroMovie::follow(const Element& b, const GameFiles& files) {
  if (b.shown() && !b.picture.empty()) {
    if (!movie_ && !refused_) {
      auto path = files.find(b.picture, "media");
      // A file far beyond any intro picture is not ours: the intro plays on without it.
      std::error_code ec;
      // When the size cannot be read, ec is set and the file is not refused, so a QMovie is still
      // tried.
      const auto size = std::filesystem::file_size(path, ec);
      refused_ = !ec && size > kMaxIntroPictureBytes;
      if (!refused_) {
        movie_ = new QMovie(QString::fromStdString(path.string()), QByteArray(), owner_);
        QObject::connect(movie_, &QMovie::frameChanged, owner_, frameChanged_);
        movie_->start();
      }
    }
  } else {
    // Hiding clears the refusal, so the next showing checks the file again.
    refused_ = false;
    if (movie_) {
      movie_->stop();
      movie_->deleteLater();
      movie_ = nullptr;
    }
  }
}

}  // namespace tq

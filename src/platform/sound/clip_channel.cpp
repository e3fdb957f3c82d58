#include "platform/sound/clip_channel.h"

OutputChannel::Chunk ClipChannel::Read(size_t frames) {
  if (!reader_) {
    reader_.emplace(path_);
    if (reader_->IsOpen() && startSeconds_ > 0) reader_->Seek(startSeconds_);
  }
  if (!reader_->IsOpen()) return {};

  Chunk chunk{{}, reader_->Frequency()};
  chunk.samples.reserve(2 * frames);
  // One rewind a chunk is enough, and a file without samples cannot spin the loop.
  bool mayRewind = loop;
  while (chunk.samples.size() < 2 * frames) {
    if (reader_->Read(frames - chunk.samples.size() / 2, chunk.samples)) continue;
    if (!mayRewind) break;
    mayRewind = false;
    reader_->Seek(0);
  }
  return chunk;
}

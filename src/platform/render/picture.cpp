/*
 * Implements the shared picture handle on top of PictureData. Copying a handle shares the data, so
 * an edit through one shows in the others, while Copy makes data of its own. Named and Exists go
 * to the launch's library, whereas Decode and Blank build new data around the centre. Reading from
 * an empty handle gives zero sizes, clear pixels or empty strings.
 */
#include "platform/render/picture.h"

#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/render/picture_data.h"
#include "platform/render/picture_library.h"
#include "platform/render/pixels/codec.h"

namespace {

std::shared_ptr<PictureData> Centred(Bitmap bitmap) {
  // A bitmap of 200 by 100 pixels gets bounds from {-1, -0.5} to {1, 0.5}.
  const Rect bounds = Rect::Around({}, Vec2(bitmap.Width(), bitmap.Height()) / Picture::kPixelsPerUnit);
  return std::make_shared<PictureData>(std::move(bitmap), bounds);
}

bool HasPixel(const Picture& picture, int x, int y) {
  return x >= 0 && y >= 0 && x < picture.PixelWidth() && y < picture.PixelHeight();
}

}  // namespace

Picture Picture::Named(std::string_view name) {
  if (name.empty()) return {};
  Picture picture = PerLaunch<PictureLibrary>().Find(name);
  if (!picture) Log::Error("There is no picture \"{}\"", name);
  return picture;
}

bool Picture::Exists(std::string_view name) { return static_cast<bool>(PerLaunch<PictureLibrary>().Find(name)); }

Picture Picture::Decode(std::string_view bytes) {
  std::optional<Bitmap> bitmap = DecodeImage(bytes);
  return bitmap ? Picture(Centred(std::move(*bitmap))) : Picture();
}

Picture Picture::Blank(int width, int height, Color fill) {
  return width > 0 && height > 0 ? Picture(Centred(Bitmap(width, height, ToPixel(fill)))) : Picture();
}

Picture Picture::Copy() const {
  return data_ ? Picture(std::make_shared<PictureData>(data_->Full(), data_->bounds)) : Picture();
}

const std::string& Picture::Name() const {
  // The name is returned by reference, so the empty one has to outlive the call.
  static const std::string kNone;
  return data_ ? data_->name : kNone;
}

Rect Picture::Bounds() const { return data_ ? data_->bounds : Rect{}; }
int Picture::PixelWidth() const { return data_ ? data_->size.width : 0; }
int Picture::PixelHeight() const { return data_ ? data_->size.height : 0; }

Color Picture::PixelAt(int x, int y) const {
  // Rows are stored from the top: in a picture 4 pixels high, y 0 is row 3.
  return HasPixel(*this, x, y) ? ToColor(data_->Full().Row(PixelHeight() - 1 - y)[x]) : kClear;
}

std::string Picture::EncodePng() const { return data_ ? ::EncodePng(data_->Full()) : std::string(); }

void Picture::SetPixel(int x, int y, Color color) {
  // An empty picture has no pixels, so the check ends the call before EditPixels can throw.
  if (HasPixel(*this, x, y)) EditPixels().EditRow(PixelHeight() - 1 - y)[x] = ToPixel(color);
}

Bitmap& Picture::EditPixels() {
  if (!data_) throw std::logic_error("An empty picture cannot be edited");
  return data_->Edit();
}

/*
 * Turns PNG and JPEG bytes into premultiplied bitmaps, and bitmaps back into PNG bytes.
 * DecodeImage picks the decoder by the first two bytes, and both decoders check the claimed size
 * before they allocate pixels. libpng's simplified calls report failure by their result, while
 * libjpeg calls back into GiveUp, which jumps to ReadJpeg; DecodeJpeg therefore owns the reader
 * and destroys it on either outcome.
 */
#include "platform/render/pixels/codec.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>

// This needs <cstdio> before it,
#include <jpeglib.h>
// and it decides how these messages are numbered.
#include <jerror.h>

namespace {

static_assert(std::endian::native == std::endian::little, "a Pixel's bytes are taken to be B, G, R, A");

// A few downloaded bytes can claim a size that would exhaust the memory.
bool IsSaneSize(uint64_t width, uint64_t height) { return width * height <= 8192 * 8192; }

std::optional<Bitmap> DecodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (!IsSaneSize(image.width, image.height)) {
    // A read that is begun but not finished keeps its memory until freed here. The other failures
    // need no such call, since libpng frees the image itself.
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_BGRA;
  Bitmap bitmap(image.width, image.height);
  if (!png_image_finish_read(&image, nullptr, bitmap.Edit().data(), 0, nullptr)) return std::nullopt;
  for (Pixel& pixel : bitmap.Edit()) {
    // An opaque pixel is the same in both forms, so the arithmetic is skipped.
    if (AlphaOf(pixel) != 255) pixel = Premultiplied(pixel);
  }
  return bitmap;
}

// The library reports errors by a long jump, so everything that changes lives in the caller's frame.
bool ReadJpeg(jpeg_decompress_struct& reader, std::string_view bytes, Bitmap& bitmap) {
  // Returns zero at first and 1 after a jump from GiveUp, so an error in a call below comes out
  // here as false. It must precede jpeg_create_decompress, which can fail as well.
  if (setjmp(*static_cast<std::jmp_buf*>(reader.client_data))) return false;
  jpeg_create_decompress(&reader);
  jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&reader, TRUE);
  if (!IsSaneSize(reader.image_width, reader.image_height)) return false;
  // The library fills the alpha byte with 255, so these pixels need no premultiplying.
  reader.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&reader);
  bitmap = Bitmap(reader.output_width, reader.output_height);
  // Each call to jpeg_read_scanlines moves `output_scanline` on, which ends the loop.
  while (reader.output_scanline < reader.output_height) {
    auto* row = reinterpret_cast<JSAMPLE*>(bitmap.EditRow(reader.output_scanline));
    jpeg_read_scanlines(&reader, &row, 1);
  }
  return true;
}

// libjpeg does not expect its error handler to return, so this has to jump.
[[noreturn]] void GiveUp(j_common_ptr reader) { std::longjmp(*static_cast<std::jmp_buf*>(reader->client_data), 1); }

// To the library a file that was cut short is only worth a warning.
void GiveUpIfCutShort(j_common_ptr reader, int /*level*/) {
  // Otherwise the library would make up the rest of the picture and carry on. Other warnings and
  // messages are dropped without a word.
  if (reader->err->msg_code == JWRN_JPEG_EOF) GiveUp(reader);
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
  std::jmp_buf escape;
  jpeg_error_mgr errors{};
  jpeg_decompress_struct reader{};
  reader.client_data = &escape;
  // This fills in all the default handlers, so the two replacements must come after it. Creating
  // the reader later keeps both `err` and `client_data`.
  reader.err = jpeg_std_error(&errors);
  errors.error_exit = GiveUp;
  errors.emit_message = GiveUpIfCutShort;
  Bitmap bitmap;
  const bool read = ReadJpeg(reader, bytes, bitmap);
  jpeg_destroy_decompress(&reader);
  if (!read) return std::nullopt;
  return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  return bytes.starts_with("\xFF\xD8") ? DecodeJpeg(bytes) : DecodePng(bytes);
}

std::string EncodePng(const Bitmap& bitmap) {
  std::vector<Pixel> straight(bitmap.Pixels().begin(), bitmap.Pixels().end());
  for (Pixel& pixel : straight) pixel = Straight(pixel);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.Width();
  image.height = bitmap.Height();
  image.format = PNG_FORMAT_BGRA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // Room for the largest possible result; `size` then comes back as the bytes really written, and
  // the string is cut to that.
  std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
  png_alloc_size_t size = bytes.size();
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr)) return {};
  bytes.resize(size);
  return bytes;
}

/*
 * Decodes a GIF held in memory into full-screen RGBA frames. decodeGif walks the file's records in
 * order: a control extension sets how the next image is drawn, and an image record is checked
 * against the limits, read by readIndices and painted by Composer onto a screen that persists
 * between frames. Each finished screen is copied into the result with its delay. A failure at any
 * record gives up the whole animation, including frames already decoded.
 */
#include "platform/media/gif.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

#include <gif_lib.h>

namespace engine {
namespace {

// The read position in the caller's bytes; it borrows them and copies nothing.
struct MemoryInput {
  std::span<const std::uint8_t> bytes;
  std::size_t offset = 0;
};

// giflib's read callback. It hands over at most what is left, so a truncated file gives a short
// count, which giflib treats as a read error.
int readInput(GifFileType* gif, GifByteType* into, int wanted) {
  auto* input = static_cast<MemoryInput*>(gif->UserData);
  const std::size_t left = input->bytes.size() - input->offset;
  const std::size_t n = std::min(left, static_cast<std::size_t>(std::max(wanted, 0)));
  if (n == 0) return 0;  // an empty span may have no data pointer at all
  std::memcpy(into, input->bytes.data() + input->offset, n);
  input->offset += n;
  return static_cast<int>(n);
}

// Lets unique_ptr close the giflib handle on every return path of decodeGif.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int ignored = 0;
    DGifCloseFile(gif, &ignored);
  }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// GifErrorString returns null for codes it does not know, and a std::string must not be built from
// null.
std::string giflibReason(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "unknown GIF error";
}

// The state between frames: the screen so far and how the last frame leaves it.
class Composer {
 public:
  // The vector starts zeroed, so the screen is fully transparent before the first frame.
  Composer(int width, int height) : screen_{width, height, std::vector<std::uint8_t>(canvasBytes(width, height))} {}

  // Widening width first makes the whole product size_t, so it is not computed in int.
  static std::size_t canvasBytes(int width, int height) { return static_cast<std::size_t>(width) * height * 4; }

  // Draws one frame's indices (rows already in display order) and answers the screen.
  Bitmap draw(const GifImageDesc& desc, const ColorMapObject& colours, const std::vector<GifByteType>& indices,
              const GraphicsControlBlock& control) {
    // Must be saved before painting, as this frame is to be undone once it has been shown.
    if (control.DisposalMode == DISPOSE_PREVIOUS) saved_ = screen_;
    // With no transparent colour this is -1, which no index from 0 to 255 equals.
    const int transparent = control.TransparentColor;
    for (int row = 0; row < desc.Height; ++row) {
      // A frame may reach beyond the screen; those rows and columns are skipped, while the index
      // lookup still counts them.
      const int y = desc.Top + row;
      if (y < 0 || y >= screen_.height) continue;
      for (int column = 0; column < desc.Width; ++column) {
        const int x = desc.Left + column;
        if (x < 0 || x >= screen_.width) continue;
        const int index = indices[static_cast<std::size_t>(row) * desc.Width + column];
        // Skipped pixels keep what earlier frames left there. The second test also stops an index
        // beyond the colour table from reading past its end.
        if (index == transparent || index >= colours.ColorCount) continue;
        const GifColorType& c = colours.Colors[index];
        std::uint8_t* p = &screen_.rgba[(static_cast<std::size_t>(y) * screen_.width + x) * 4];
        p[0] = c.Red, p[1] = c.Green, p[2] = c.Blue, p[3] = 255;
      }
    }
    // The copy is taken before disposal, which only affects what the next frame is drawn on.
    Bitmap shown = screen_;
    if (control.DisposalMode == DISPOSE_BACKGROUND) clear(desc);
    else if (control.DisposalMode == DISPOSE_PREVIOUS) screen_ = std::move(saved_);
    return shown;
  }

 private:
  // Makes the frame's rectangle transparent, not the file's background colour, clipped to the
  // screen on all four sides.
  void clear(const GifImageDesc& desc) {
    for (int y = std::max(desc.Top, 0); y < std::min(desc.Top + desc.Height, screen_.height); ++y)
      for (int x = std::max(desc.Left, 0); x < std::min(desc.Left + desc.Width, screen_.width); ++x)
        std::memset(&screen_.rgba[(static_cast<std::size_t>(y) * screen_.width + x) * 4], 0, 4);
  }

  Bitmap screen_;
  Bitmap saved_;
};

// The frame's colour indices with interlaced rows put in display order.
bool readIndices(GifFileType* gif, std::vector<GifByteType>& indices) {
  const GifImageDesc& desc = gif->Image;
  // The vector is reused from frame to frame, so it is resized and zeroed for each one.
  indices.assign(static_cast<std::size_t>(desc.Width) * desc.Height, 0);
  const auto row = [&](int y) { return indices.data() + static_cast<std::size_t>(y) * desc.Width; };
  if (!desc.Interlace) {
    for (int y = 0; y < desc.Height; ++y)
      if (DGifGetLine(gif, row(y), desc.Width) != GIF_OK) return false;
    return true;
  }
  // Interlaced rows arrive in four passes. For a height of 10 the order is 0, 8, then 4, then 2,
  // 6, then 1, 3, 5, 7, 9, and each line is read straight into its display row.
  static constexpr int kStart[] = {0, 4, 2, 1};
  static constexpr int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < desc.Height; y += kStep[pass])
      if (DGifGetLine(gif, row(y), desc.Width) != GIF_OK) return false;
  return true;
}

bool fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

}  // namespace

std::optional<GifAnimation> decodeGif(std::span<const std::uint8_t> bytes, std::string* error,
                                      const GifLimits& limits) {
  if (bytes.size() > limits.maxFileBytes) {
    fail(error, "GIF is more than " + std::to_string(limits.maxFileBytes) + " bytes");
    return std::nullopt;
  }
  // Declared before the handle, so it is destroyed after it: giflib keeps a pointer to it for
  // every read.
  MemoryInput input{bytes};
  int code = 0;
  GifHandle gif(DGifOpen(&input, readInput, &code));
  if (!gif) {
    fail(error, "not a GIF: " + giflibReason(code));
    return std::nullopt;
  }
  const int width = gif->SWidth, height = gif->SHeight;
  // Checked before Composer allocates a screen of this size.
  if (width <= 0 || height <= 0 || width > limits.maxSide || height > limits.maxSide) {
    fail(error, "GIF is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, over " +
                    std::to_string(limits.maxSide));
    return std::nullopt;
  }
  GifAnimation animation{width, height, {}};
  Composer composer(width, height);
  // The defaults for a frame that has no control extension: keep the picture, no delay, no
  // transparent colour.
  GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
  std::vector<GifByteType> indices;
  std::size_t decodedBytes = 0;
  GifRecordType record = UNDEFINED_RECORD_TYPE;
  do {
    if (DGifGetRecordType(gif.get(), &record) != GIF_OK) {
      fail(error, "malformed GIF: " + giflibReason(gif->Error));
      return std::nullopt;
    }
    if (record == EXTENSION_RECORD_TYPE) {
      int kind = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &kind, &block) != GIF_OK) {
        fail(error, "malformed GIF extension: " + giflibReason(gif->Error));
        return std::nullopt;
      }
      // block[0] is the length of the data and block + 1 its first byte. The result stays in
      // control until the next image uses it.
      if (kind == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) != GIF_OK) {
        fail(error, "malformed GIF frame control");
        return std::nullopt;
      }
      // An extension is a chain of blocks that ends with null; all must be read, even for unused
      // kinds, to reach the next record.
      while (block) {
        if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK) {
          fail(error, "malformed GIF extension: " + giflibReason(gif->Error));
          return std::nullopt;
        }
      }
    } else if (record == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif.get()) != GIF_OK) {
        fail(error, "malformed GIF frame: " + giflibReason(gif->Error));
        return std::nullopt;
      }
      const GifImageDesc& desc = gif->Image;
      if (static_cast<int>(animation.frames.size()) >= limits.maxFrames) {
        fail(error, "GIF has more than " + std::to_string(limits.maxFrames) + " frames");
        return std::nullopt;
      }
      // A frame has its own size, apart from the screen's, and readIndices allocates by it.
      if (desc.Width <= 0 || desc.Height <= 0 || desc.Width > limits.maxSide || desc.Height > limits.maxSide) {
        fail(error, "GIF frame is " + std::to_string(desc.Width) + " x " + std::to_string(desc.Height) +
                        " pixels, over " + std::to_string(limits.maxSide));
        return std::nullopt;
      }
      // Every frame stores the full screen, however small its own rectangle. At 1024 x 1024 that
      // is 4 MiB, so the default 64 MiB admits 16 frames and refuses the 17th.
      decodedBytes += Composer::canvasBytes(width, height);
      if (decodedBytes > limits.maxDecodedBytes) {
        fail(error, "GIF decodes to more than " + std::to_string(limits.maxDecodedBytes) + " bytes");
        return std::nullopt;
      }
      // A frame's own colour table wins over the one shared by the file.
      const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
      if (!colours) {
        fail(error, "malformed GIF: a frame has no colour table");
        return std::nullopt;
      }
      if (!readIndices(gif.get(), indices)) {
        fail(error, "malformed GIF frame data: " + giflibReason(gif->Error));
        return std::nullopt;
      }
      // GIF delays are in hundredths of a second: 10 becomes 0.1.
      animation.frames.push_back({composer.draw(desc, *colours, indices, control), control.DelayTime / 100.0f});
      // A control block applies to one image only, so the next frame must not inherit it.
      control = {DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    }
  } while (record != TERMINATE_RECORD_TYPE);
  if (animation.frames.empty()) {
    fail(error, "GIF has no frames");
    return std::nullopt;
  }
  return animation;
}

}  // namespace engine

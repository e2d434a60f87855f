/*
 * Encodes a GIF straight into a byte vector, so decoder tests need no files. The encoder hands its
 * output to a callback that appends to the vector, while the function writes the screen
 * description, the frames in order and the end of the file.
 */
#pragma once
// Small GIFs made with giflib's encoder: each frame one colour of a four-colour table,
// with its delay in hundredths of a second.

#include <cstdint>
#include <vector>

#include <gif_lib.h>

namespace engine::testing {

struct GifFrameSpec {
  int colour = 0;      // 0 red, 1 green, 2 blue, 3 white
  int delayHundredths = 10;
};

inline std::vector<std::uint8_t> makeGif(int width, int height, const std::vector<GifFrameSpec>& frames,
                                         bool interlaced = false) {
  std::vector<std::uint8_t> out;
  // Returning the full size tells giflib that everything was written; a smaller number would count
  // as a write error.
  const auto write = [](GifFileType* gif, const GifByteType* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    bytes->insert(bytes->end(), data, data + size);
    return size;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&out, write, &error);
  const GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, width, height, 2, 0, map);
  std::vector<GifPixelType> row(static_cast<std::size_t>(width));
  for (const GifFrameSpec& frame : frames) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, frame.delayHundredths, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    EGifPutImageDesc(gif, 0, 0, width, height, interlaced, nullptr);
    row.assign(row.size(), static_cast<GifPixelType>(frame.colour));
    // Every row is the same, so interlaced files need no reordering of rows here.
    for (int y = 0; y < height; ++y) EGifPutLine(gif, row.data(), width);
  }
  EGifCloseFile(gif, &error);
  // giflib keeps its own copy of the map, so this one is freed separately.
  GifFreeMapObject(map);
  return out;
}

}  // namespace engine::testing

/*
 * Encodes text with libqrencode and draws it as an SVG: a white background and a single path
 * holding one black square per dark module.
 */
#include "phone/qr_svg.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace ovl::phone {
namespace {

struct QrFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

Result<std::string> qr_svg(std::string_view text) {
  // The encoder needs a terminated string, which a view doesn't promise; a zero byte inside the
  // text would end it early.
  const std::string copy(text);
  std::unique_ptr<QRcode, QrFree> code(
      QRcode_encodeString(copy.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1));
  if (!code) return fail("The QR code could not be made.");
  const int n = code->width;
  const int quiet = 4;
  // Rounds up to whole units so the side is at least 240: for n = 25, 272 / 33 gives 8 and a side
  // of 264.
  const int module = std::max(1, (240 + (n + 2 * quiet) - 1) / (n + 2 * quiet));
  const int size = module * (n + 2 * quiet);
  const std::string side = std::to_string(size);
  std::string path;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // The lowest bit marks a dark module; the other bits hold encoder details.
      if (!(code->data[y * n + x] & 1)) continue;
      path += "M" + std::to_string((x + quiet) * module) + "," +
              std::to_string((y + quiet) * module) + "h" + std::to_string(module) + "v" +
              std::to_string(module) + "h-" + std::to_string(module) + "z";
    }
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
         "width=\"" +
         side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side +
         "\" shape-rendering=\"crispEdges\"><rect width=\"" + side + "\" height=\"" + side +
         "\" fill=\"#fff\"/><path fill=\"#000\" d=\"" + path + "\"/></svg>";
}

}  // namespace ovl::phone

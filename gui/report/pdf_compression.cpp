#include "pdf_compression.h"

#include <zlib.h>

#include <atomic>

namespace {

std::atomic<int> gScopes{0};

// zlib's own default memory level (its DEF_MEM_LEVEL, not in its header).
constexpr int kDefaultMemoryLevel = 8;

} // namespace

TFastPdfCompression::TFastPdfCompression() { ++gScopes; }
TFastPdfCompression::~TFastPdfCompression() { --gScopes; }
bool TFastPdfCompression::Active() { return gScopes.load() > 0; }

// zlib's deflateInit_ as zlib defines it (deflateInit2_ with the default
// window, memory level and strategy), but for the level while a scope is
// open.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
    if (level == Z_DEFAULT_COMPRESSION && TFastPdfCompression::Active())
        level = Z_BEST_SPEED;
    return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY, version,
                         streamSize);
}

#include "pdf_compression.h"

#include <zlib.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Text as a table page's content holds it: the same few operators again
// and again.
std::string pageContent() {
    std::string text;
    for (int i = 0; i < 4000; ++i)
        text += std::to_string(20 + i % 3) + " 0 Td <00" + std::to_string(10 + i % 17) + "> Tj\n";
    return text;
}

// Deflated as the PDF engine does it, at zlib's default level.
std::vector<unsigned char> deflatedAtDefaultLevel(const std::string& text) {
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, Z_DEFAULT_COMPRESSION), Z_OK);
    std::vector<unsigned char> out(deflateBound(&stream, text.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string inflated(const std::vector<unsigned char>& data, std::size_t size) {
    std::string text(size, '\0');
    uLongf length = static_cast<uLongf>(size);
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(text.data()), &length, data.data(), static_cast<uLong>(data.size())),
              Z_OK);
    text.resize(length);
    return text;
}

} // namespace

// Within the scope a default-level stream is deflated otherwise (at the
// fastest level: a different, larger stream), outside it as zlib does;
// both inflate to the same text.
TEST(FastPdfCompression, OnlyWithinItsScopeAndAlwaysValid) {
    const std::string text = pageContent();
    const std::vector<unsigned char> usual = deflatedAtDefaultLevel(text);
    std::vector<unsigned char> fast;
    {
        const TFastPdfCompression scope;
        fast = deflatedAtDefaultLevel(text);
    }
    EXPECT_NE(fast, usual);
    EXPECT_EQ(deflatedAtDefaultLevel(text), usual);
    EXPECT_EQ(inflated(usual, text.size()), text);
    EXPECT_EQ(inflated(fast, text.size()), text);
}

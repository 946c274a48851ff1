// How hard the PDF pages of a report are compressed. Qt's PDF engine
// deflates every page's content at zlib's default level and offers no
// setting for it; on a report of thousands of pages of tables that takes
// over a third of the time of writing it, while zlib's fastest level makes
// the same pages in a fraction of the time for a file about a third larger.
//
// While a TFastPdfCompression lives, a deflate stream started at zlib's
// default level (as the PDF engine starts its own) runs at the fastest
// level instead; a stream that names its level keeps it, and outside such
// a scope every stream is as its caller asked. The program defines zlib's
// deflateInit_ for that (pdf_compression.cpp), which the dynamic linker
// binds before the library's own; the data is valid zlib either way.
#pragma once

class TFastPdfCompression {
public:
    TFastPdfCompression();
    ~TFastPdfCompression();
    TFastPdfCompression(const TFastPdfCompression&) = delete;
    TFastPdfCompression& operator=(const TFastPdfCompression&) = delete;

    // Whether a stream started now at the default level runs at the fastest.
    static bool Active();
};

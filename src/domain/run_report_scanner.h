#pragma once

#include "json.h"
#include "run_samples.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include <QString>

namespace corvane {

// Splits a report file's text into its header members, parsed as JSON, and its nine sample
// columns, read straight into their compact form. A report is mostly numbers: reading them
// without building a JSON value for each is what keeps an hour-long run's load well under
// a tenth of a second.
//
// Numbers read as the JSON library reads them: an integer token is an integer (so "-0" is
// 0), a value beyond the double range is an error, one below it is 0. A UTF-8 byte order
// mark before the text is skipped, as the library skips it.
//
// What a file can make the reader hold is bounded by the file's size, so a file made to be
// read cannot fill memory: each column reserves what it holds itself, the columns together
// at most `memoryFactor` times the file, and the header only what the run reads from it.
class RunReportScanner {
public:
    // The columns of a run take at most this many times the bytes of its file. A run writes
    // its readings as reals of at least four characters ("0.0," or "null,") and only its
    // speeds as integers, eight bytes each in memory: about twice its file at the very most.
    // Only a file packed with one-digit integers goes past three times.
    static constexpr size_t memoryFactor = 3;
    // What the columns of any file may take, however small the file: too little to matter,
    // and enough that a short file written by hand reads as it always did.
    static constexpr size_t smallestBudgetBytes = size_t(1) << 20;
    // A run's header (its program, start, bench, test name, profile and parameters) takes
    // about a kilobyte; far more room is left, so that a header read and written back, which
    // can grow (a parameter "1e5" is written 100000.0), still reads.
    static constexpr size_t maxHeaderBytes = size_t(256) << 10;

    struct Result {
        Json header; // the members named in `headerKeys`, the last of each
        RunSamples samples;
        // The first column element that is neither a number nor null; the reader reports
        // it only once it knows the file is a run at all.
        std::optional<QString> columnError;
    };

    // `headerKeys` are the members other than columns that the caller reads; the others are
    // only checked to be JSON. Throws RunFormatException when the text is not JSON, and
    // RunRefusedException when it would take more memory than its size allows; gives none
    // when it is JSON but not an object.
    static std::optional<Result> scan(std::string_view text,
                                      std::span<const std::string_view> headerKeys);
};

} // namespace corvane

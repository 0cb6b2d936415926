#pragma once

#include "json.h"
#include "run_samples.h"

#include <optional>
#include <string_view>

#include <QString>

namespace corvane {

// Splits a report file's text into its header members, parsed as JSON, and its nine sample
// columns, read straight into their compact form. A report is mostly numbers: reading them
// without building a JSON value for each is what keeps an hour-long run's load well under
// a tenth of a second.
//
// Numbers read as the JSON library reads them: an integer token is an integer (so "-0" is
// 0), a value beyond the double range is an error, one below it is 0.
class RunReportScanner {
public:
    struct Result {
        Json header; // every member but the sample columns that hold arrays
        RunSamples samples;
        // The first column element that is neither a number nor null; the reader reports
        // it only once it knows the file is a run at all.
        std::optional<QString> columnError;
    };

    // Throws RunFormatException when the text is not JSON; gives none when it is JSON but
    // not an object.
    static std::optional<Result> scan(std::string_view text);
};

} // namespace corvane

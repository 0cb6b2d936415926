#pragma once

#include <QValidator>

namespace corvane {

// Lets through only a name the bench can store: printable ASCII, at most its byte limit. A
// keystroke or a paste that would leave anything else is refused and the text stays as it was.
class NameLimit : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

} // namespace corvane

#pragma once

#include <QAbstractButton>

namespace corvane {

struct WindowContext;

// Whether the next direct session is kept: a filled red dot on a red wash when on, a hollow
// ring when off. It can change only while the motor is down.
class RecordToggle : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int fixedHeight = 36;

    explicit RecordToggle(WindowContext& context, QWidget* parent = nullptr);

    // Reads the state's switch and the armed state again.
    void refresh();
    bool recordingOn() const { return m_on; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowContext& m_context;
    bool m_on = false;
};

} // namespace corvane

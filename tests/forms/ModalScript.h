#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <ostream>

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Answers the modal windows the code under test opens, as a clerk would: each
// time a modal window is found waiting, the next step of the script gets it.
// A step runs from its own queued call, so that a window it opens in turn
// (a click that asks a question) is found and answered by the next step.
// A window found when no step is left is closed, and counted as unexpected.
// So only one script may be alive at a time: a script whose steps are spent,
// left alive beside the next one, races it for the next window and closes it.
class ModalScript
{
public:
    using Step = std::function<void(QWidget* window)>;

    ModalScript()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }

    ModalScript& then(Step step)
    {
        steps_.push_back(std::move(step));
        return *this;
    }

    // Every window found, in order: a message box by its text, any other
    // window by its object name.
    const QStringList& seen() const { return seen_; }
    int unexpected() const { return unexpected_; }
    bool finished() const { return steps_.empty(); }

    // A step that presses \a button of a message box.
    static Step answer(QMessageBox::StandardButton button)
    {
        return [button](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box && box->button(button))
                box->button(button)->click();
            else
                window->close();
        };
    }

private:
    void look()
    {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || busy_.contains(window))
            return;
        // A progress dialog asks nothing: the clerk waits for it.
        if (qobject_cast<QProgressDialog*>(window))
            return;
        busy_.append(window);
        auto* box = qobject_cast<QMessageBox*>(window);
        seen_ << (box ? box->text() : window->objectName());
        Step step;
        if (steps_.empty()) {
            ++unexpected_;
            step = [](QWidget* w) { w->close(); };
        } else {
            step = std::move(steps_.front());
            steps_.pop_front();
        }
        QPointer<QWidget> guarded(window);
        QTimer::singleShot(0, &timer_, [this, guarded, step] {
            if (guarded)
                step(guarded);
            busy_.removeAll(guarded);
            busy_.removeAll(nullptr);
        });
    }

    QTimer timer_;
    std::deque<Step> steps_;
    QList<QPointer<QWidget>> busy_;
    QStringList seen_;
    int unexpected_ = 0;
};

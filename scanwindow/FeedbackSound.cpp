#include "scanwindow/FeedbackSound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <array>

namespace scanwindow {

using namespace Qt::StringLiterals;

FeedbackSound::~FeedbackSound() = default;

namespace {

// The three sounds, loaded once: a scan must sound at once, not after a file
// is read.
class EffectSound : public FeedbackSound
{
public:
    EffectSound()
    {
        const std::array<QString, 3> names{u"ok"_s, u"warning"_s, u"refused"_s};
        for (std::size_t i = 0; i < names.size(); ++i) {
            effects_[i] = std::make_unique<QSoundEffect>();
            effects_[i]->setSource(QUrl(u"qrc:/scanwindow/sounds/%1.wav"_s.arg(names[i])));
            effects_[i]->setVolume(1.0);
        }
    }

    void play(Feedback feedback) override
    {
        QSoundEffect& effect = *effects_[std::size_t(feedback)];
        // A sound that could not be loaded still leaves the clerk a beep.
        if (effect.status() == QSoundEffect::Error) {
            QApplication::beep();
            return;
        }
        effect.stop();
        effect.play();
    }

private:
    std::array<std::unique_ptr<QSoundEffect>, 3> effects_;
};

class BeepSound : public FeedbackSound
{
public:
    void play(Feedback feedback) override
    {
        // One beep for ok, two for anything the clerk must look at.
        QApplication::beep();
        if (feedback != Feedback::Ok)
            QApplication::beep();
    }
};

} // namespace

std::unique_ptr<FeedbackSound> FeedbackSound::station()
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return std::make_unique<BeepSound>();
    return std::make_unique<EffectSound>();
}

} // namespace scanwindow

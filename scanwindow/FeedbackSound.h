#pragma once

#include "scanwindow/scanwindow_export.h"

#include "scanwindow/Feedback.h"

#include <memory>

namespace scanwindow {

/// What sounds a scan's result at the station. The window holds one; a test
/// gives it one that counts.
class SCANWINDOW_EXPORT FeedbackSound
{
public:
    virtual ~FeedbackSound();
    /// Sounds \a feedback once, without waiting for the sound to end.
    virtual void play(Feedback feedback) = 0;

    /// The station's sound: a short WAV of the module's own per feedback
    /// through the default audio output, or the system beep when the machine
    /// has no audio output.
    static std::unique_ptr<FeedbackSound> station();
};

} // namespace scanwindow

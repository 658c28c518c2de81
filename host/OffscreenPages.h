#pragma once

namespace host {

/// Readies a batch command that draws pages, before its QGuiApplication:
/// the offscreen platform unless another one is set (fonts and painting need
/// a platform, never a display), and standard error kept for the command's
/// own messages, without the platform's notes.
void prepareOffscreenPages();

} // namespace host

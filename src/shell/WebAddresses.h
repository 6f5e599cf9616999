// Where the Help menu and the About window lead.
#pragma once

#include <QUrl>

namespace quillory {

enum class WebPage { Homepage, ContactUs, SuggestFeature, ReportBug, Downloads };

QUrl UserGuideAddress();

// The address that the build was given for the page: see cmake/WebAddresses.cmake.
QUrl WebAddress(WebPage page);

} // namespace quillory

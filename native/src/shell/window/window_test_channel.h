// Test builds only: lets a test drive the window's page. With OVL_TEST_EVAL_STDIN=1
// each line read from standard input is the body of an async function run in the
// page; its result goes to standard output as one line, {"ok":VALUE} or {"err":TEXT}.
// The line "#close" closes the window as its title bar's close button would;
// "#chooser" answers what the open file chooser shows (its title, filters,
// chosen filter, folder and the names in its list), or null.
// With OVL_TEST_MOCK_CAPTURE=1 the view's microphone is WebKit's own stand-in
// device, so that recording can be tested where there is no sound card.
// Shipped builds are made without OVL_TEST_HOOKS and have no such channel.
#pragma once

#include <webkit2/webkit2.h>

namespace ovl::shell {

void start_test_channel_if_asked(WebKitWebView* view);
void use_mock_capture_devices_if_asked(WebKitSettings* settings);

}  // namespace ovl::shell

#pragma once

// Platform adapter: the language the user reads, as a locale name
// ("fr_FR.UTF-8", "de", "zh-CN"), or nullptr where nothing says.
const char* user_locale();

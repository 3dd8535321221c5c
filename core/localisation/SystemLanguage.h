#pragma once

#include "core/localisation/DeviceLanguage.h"

// The language the device is set to, as the game names it.
class SystemLanguage {
public:
    // From the system's first preferred locale: its ISO 639 language, and for Chinese its
    // country (Taiwan, Hong Kong and Macau write traditional characters, the mainland and
    // Singapore simplified ones). A language the enumeration does not name is Unknown.
    static DeviceLanguage Current();
};

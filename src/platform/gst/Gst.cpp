#include "platform/gst/Gst.h"

#include <mutex>

void gst::init()
{
    static std::once_flag once;
    std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

/*
 * Loads font configuration, then code page tables, on one thread.
 */
#include "platform/startupwork.h"

#include "platform/codepage.h"

namespace platform {

StartUpWork::StartUpWork()
    : m_thread([] {
          backend::loadFontConfiguration();
          Cp932::instance();
      })
{
}

StartUpWork::~StartUpWork()
{
    // Destroying a joinable std::thread would call std::terminate.
    m_thread.join();
}

} // namespace platform

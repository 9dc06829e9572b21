#include "platform/startupwork.h"

#include "platform/codepage.h"

namespace platform {

StartUpWork::StartUpWork()
    : m_thread([] {
          backend::loadFontConfiguration();
          Cp932::instance();
      }),
      m_busThread(backend::connectToBus)
{
}

StartUpWork::~StartUpWork()
{
    m_thread.join();
    m_busThread.join();
}

} // namespace platform

/*
 * Clears two file access capabilities in the thread's effective set and later restores that set.
 * The permitted set is left alone, which is what allows the destructor to raise them again.
 */
#include "plain_user.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int Overrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

} // namespace

AsPlainUser::AsPlainUser()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    // Version 3 spreads the capabilities over two 32-bit words; both are saved before the loop
    // below clears bits in them.
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
        m_effective[i] = data[i].effective;
    for (int capability : Overrides)
        data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    m_lowered = syscall(SYS_capset, &header, data) == 0;
}

AsPlainUser::~AsPlainUser()
{
    if (!m_lowered)
        return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
        data[i].effective = m_effective[i];
    syscall(SYS_capset, &header, data);
}

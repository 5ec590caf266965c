#pragma once

// While it lives, the calling thread's file access is checked as an ordinary user's is, also
// when the tests run as root: root's right to read and write past a file's permissions is set
// aside, so that a file or folder without read or write permission means what it means to a user.
class AsPlainUser {
public:
    AsPlainUser();
    ~AsPlainUser();
    AsPlainUser(const AsPlainUser &) = delete;
    AsPlainUser &operator=(const AsPlainUser &) = delete;

private:
    unsigned m_effective[2] = {0, 0};
    bool m_lowered = false;
};

#include "tests/support/temp_data_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace test {

TempDataFolder::TempDataFolder() {
    std::string pattern = "/tmp/adventure-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
}

TempDataFolder::~TempDataFolder() {
    std::error_code ec;
    // Tests may leave read-only parts behind; make them writable so removal succeeds.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

}  // namespace test

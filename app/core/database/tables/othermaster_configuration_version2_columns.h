#pragma once

#include <array>

namespace tavrinex {

// The columns that schema version 2 added to "other_master_configuration_table", in the order in
// which the upgrade of an older file appends them (a new file declares them in another order).
inline constexpr std::array<const char*, 15> otherMasterConfigurationVersion2Columns{
    "lesson_locked",
    "mr_first_test", "mr_master_test",
    "en_first_test", "en_master_test",
    "hi_first_test", "hi_master_test",
    "en_mr_first_test", "en_mr_master_test",
    "en_hi_first_test", "en_hi_master_test",
    "de_first_test", "de_master_test",
    "en_kn_first_test", "en_kn_master_test"};

}  // namespace tavrinex

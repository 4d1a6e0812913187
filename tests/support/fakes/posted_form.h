#pragma once
// What every request test checks of a posted form: the address, and the request's own fields in
// their order between the fixed leading and trailing ones, with their values.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/fakes/scripted_transport.h"

namespace net::testing {

struct OwnField {
    const char* name;
    const char* value;  // null: the caller checks the value itself
};

// The names of a request's form fields in order.
inline std::vector<std::string> formNames(const TransferRequest& request) {
    std::vector<std::string> names;
    for (const FormField& field : request.form) names.push_back(field.name);
    return names;
}

inline void expectPostedForm(const TransferRequest& request, std::string_view path,
                             const std::vector<OwnField>& fields) {
    EXPECT_EQ(request.url, "https://server.test" + std::string(path));
    EXPECT_TRUE(request.post);
    std::vector<std::string> expected{"deviceUniqueID", "cSecretKey"};
    for (const OwnField& field : fields) expected.emplace_back(field.name);
    expected.insert(expected.end(), {"externalUserID", "externalType"});
    EXPECT_EQ(formNames(request), expected);
    for (const OwnField& field : fields) {
        if (!field.value) continue;
        ASSERT_NE(formValue(request, field.name), nullptr) << field.name;
        EXPECT_EQ(*formValue(request, field.name), field.value) << field.name;
    }
}

}  // namespace net::testing

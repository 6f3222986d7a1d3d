/*
 * Checks how a verification method gets its display name, from the string table for known
 * identifiers or else from the identifier itself, and what makes two methods equal.
 */
#include <gtest/gtest.h>

#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethod.hpp"

namespace {

using SiltraKit::VerificationMethod;
namespace Texts = SiltraKit::SiltraL10n::AccountVerification;

TEST(VerificationMethod, knownIdentifiersAreNamedFromTheStringTable) {
    EXPECT_EQ(VerificationMethod("email", "a@b.co").userFriendlyName(), Texts::email());
    EXPECT_EQ(VerificationMethod("work_sms", "+1").userFriendlyName(), Texts::workSMS());
    EXPECT_EQ(VerificationMethod("mobile_sms", "+44").userFriendlyName(), Texts::mobileSMS());
    // Shows that the table's text differs from the identifier, so the first check cannot pass by
    // the fallback.
    EXPECT_NE(Texts::email(), "email");
}

TEST(VerificationMethod, anyOtherIdentifierIsItsOwnName) {
    // The lookup is case sensitive: only lowercase "email" is known.
    EXPECT_EQ(VerificationMethod("Email", "x").userFriendlyName(), "Email");
    EXPECT_EQ(VerificationMethod("EMAIL", "x").userFriendlyName(), "EMAIL");
    EXPECT_EQ(VerificationMethod("", "x").userFriendlyName(), "");
    EXPECT_EQ(VerificationMethod("fax", "x").userFriendlyName(), "fax");
}

TEST(VerificationMethod, equalWhenAllThreeTextsAre) {
    VerificationMethod named("email", "a@b.co");
    EXPECT_EQ(named.id(), "email");
    EXPECT_EQ(named.info(), "a@b.co");
    // A name left out is filled in from the table and then compared like a given one, so both
    // forms are equal.
    EXPECT_EQ(named, VerificationMethod("email", "a@b.co", Texts::email()));
    EXPECT_NE(named, VerificationMethod("email", "a@b.co", "Mail"));
    EXPECT_EQ(VerificationMethod("email", "a@b.co", "Mail").userFriendlyName(), "Mail");
    EXPECT_NE(named, VerificationMethod("email", "c@d.co"));
    // Name and info agree here, so the identifier alone makes the difference.
    EXPECT_NE(named, VerificationMethod("mobile_sms", "a@b.co", Texts::email()));
}

}  // namespace

#pragma once

#include <map>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// The entries of a .strings file, key to text, in either of its forms:
//   - a property-list dictionary of texts (XML or binary);
//   - the text form, UTF-8 or UTF-16 (by its byte-order mark, or by the zero bytes of a file that
//     starts in ASCII without one):
//         /* comment */ "key" = "value";  // comment
//         unquoted_key = "a \"quote\", a tab \t, \U00E9";
//         "same" ;  (the text is the key itself)
//     optionally inside one pair of braces. Escapes: \" \' \\ \a \b \f \n \r \t \v, \Uhhhh and \uhhhh
//     (up to four hexadecimal digits; surrogate pairs join), \ooo octal (up to three digits); any
//     other escaped character stands for itself. A key given twice keeps its last text.
// None when the content is in neither form; entries of a property list that are not texts are left out.
PLATFORM_API std::optional<std::map<std::string, std::string>> parseStringsTable(const Data& content);

}  // namespace Foundation

#pragma once

// Everything SiltraKit exports.
#include "SiltraKit/Sources/Siltra/Buttons/Button.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/ButtonConfiguration.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/RoundedButton.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIColorExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraColor.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraFont.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Sources/Siltra/Label/Label.hpp"
#include "SiltraKit/Sources/Siltra/LibraryVersion.hpp"
#include "SiltraKit/Sources/Siltra/Loading/LoadingView.hpp"
#include "SiltraKit/Sources/Siltra/Protocols/SiltraControl.hpp"
#include "SiltraKit/Sources/Siltra/Protocols/SiltraResponder.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/SiltraTextStyle.hpp"

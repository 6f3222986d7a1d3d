#pragma once

#include <memory>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/Foundation/Values/IndexPath.hpp"

namespace UIKit {

class UIControl;
class UIView;
class UITableView;
class UICollectionView;
class UITapGestureRecognizer;
class UIPanGestureRecognizer;
class UIViewController;

// What a user does on screen, as tests act it out. A touch reaches a view when it is in a window that
// shows and neither it nor any superview is hidden, nearly transparent (alpha below 0.01) or takes no
// touches; where it does not, nothing happens and false is returned.
namespace UserActions {

// Taps the control: when it is reached and enabled, it sends its touch-up-inside actions.
PLATFORM_API bool tap(const std::shared_ptr<UIControl>& control);
// Taps a laid-out row or item: the list selects it as the platform does and tells its delegate.
PLATFORM_API bool tapRow(const std::shared_ptr<UITableView>& tableView, const Foundation::IndexPath& indexPath);
PLATFORM_API bool tapItem(const std::shared_ptr<UICollectionView>& collectionView,
                          const Foundation::IndexPath& indexPath);
// Taps the recogniser's view: the recogniser reports ended.
PLATFORM_API bool tap(const std::shared_ptr<UITapGestureRecognizer>& recognizer);
// Drags on the recogniser's view: began at no translation, changed at each translation, then ended
// (or cancelled).
PLATFORM_API bool pan(const std::shared_ptr<UIPanGestureRecognizer>& recognizer,
                      const std::vector<CoreGraphics::CGPoint>& translations, bool cancelled = false);

// The presentation that shows the controller gets a container of the new size, as when the device turns.
PLATFORM_API void resizePresentation(const std::shared_ptr<UIViewController>& presented, CoreGraphics::CGSize to);

// The keyboard appears or moves to the frame (screen coordinates): will-change-frame is posted.
PLATFORM_API void showKeyboard(CoreGraphics::CGRect frame);
// The keyboard leaves: will-hide is posted with an end frame below the screen.
PLATFORM_API void hideKeyboard();

// Whether a touch reaches the view (see above); false for no view.
PLATFORM_API bool receivesTouches(const std::shared_ptr<UIView>& view);

}  // namespace UserActions
}  // namespace UIKit

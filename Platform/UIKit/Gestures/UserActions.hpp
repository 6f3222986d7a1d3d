#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/Foundation/Values/IndexPath.hpp"

namespace UIKit {

class UIControl;
class UIView;
class UIScrollView;
class UITableView;
class UICollectionView;
class UITapGestureRecognizer;
class UIPanGestureRecognizer;
class UIViewController;

// What a user does on screen, as tests act it out. A tap lands where a finger would: at a point of a
// view (its centre unless given), on the front-most view there that takes touches, as the view's
// window, laid out as it shows, hit-tests it (UIView::hitTest). A control acts only when the tap lands on it; a tap
// recogniser sees the taps that land on its view or inside it, unless a control or a nearer recogniser takes them; a
// list selects a row or item when the tap lands inside its cell and nothing else takes it. Where the tap does not reach
// what was meant (hidden, covered, of no size, out of the window or outside a view above it), that does nothing and
// false is returned; what the tap did land on acts as it would.
namespace UserActions {

// Taps the control at the point (its bounds coordinates): when the tap lands on it (so it is
// enabled), it sends its touch-up-inside actions.
PLATFORM_API bool tap(const std::shared_ptr<UIControl>& control, std::optional<CoreGraphics::CGPoint> at = {});
// Taps the middle of a row or item: the list selects it as the platform does and tells its delegate. A
// row whose middle the list does not show is first scrolled into view as a user's swipe would (scroll),
// so one of a list whose scrolling is off stays out of reach.
PLATFORM_API bool tapRow(const std::shared_ptr<UITableView>& tableView, const Foundation::IndexPath& indexPath);
PLATFORM_API bool tapItem(const std::shared_ptr<UICollectionView>& collectionView,
                          const Foundation::IndexPath& indexPath);
// Taps the recogniser's view at the point (its bounds coordinates): the recogniser reports ended.
PLATFORM_API bool tap(const std::shared_ptr<UITapGestureRecognizer>& recognizer,
                      std::optional<CoreGraphics::CGPoint> at = {});
// Swipes the content of the scroll view to the offset, as far as its edges let it
// (UIScrollView::clampedContentOffset): only when a touch on its middle lands inside it and scrolling is on.
PLATFORM_API bool scroll(const std::shared_ptr<UIScrollView>& scrollView, CoreGraphics::CGPoint to);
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

// The view a touch at the point of the view (its bounds coordinates; its centre when none) lands on;
// none when the view is in no window.
PLATFORM_API std::shared_ptr<UIView> touchedView(const std::shared_ptr<UIView>& view,
                                                 std::optional<CoreGraphics::CGPoint> at = {});
// Whether a tap at the centre of the view lands on it, or inside it on a view that is no control: a
// text input sees, with recognisers of its own, the taps on its whole area.
PLATFORM_API bool reachesInside(const std::shared_ptr<UIView>& view);

}  // namespace UserActions
}  // namespace UIKit

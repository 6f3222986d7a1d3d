#pragma once

namespace CoreGraphics {
class CGContext;
}

namespace QuartzCore {

class CALayer;

// What a layer asks of the object it draws for (a view): to bring the layer's values up to date, and
// to draw what lies inside the layer, above its background.
class CALayerDelegate {
public:
    virtual void layerWillDraw(CALayer& /*layer*/) {}
    // In the layer's bounds coordinates, clipped to its shape where it masks to its bounds.
    virtual void drawLayer(CALayer& /*layer*/, CoreGraphics::CGContext& /*in*/) {}

protected:
    ~CALayerDelegate() = default;
};

}  // namespace QuartzCore

// Reads what the screen shows of a window, from one grab of it:
//   screen_pixels WINDOW X,Y ...          "R G B" of each point
//   screen_pixels WINDOW X,Y,W,H=R,G,B~T  how many pixels of the box lie
//                                         within T of the colour (each channel)
// Points and boxes are pixels from the window's top-left.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Rgb {
    long r, g, b;
};

Rgb colourAt(XImage* image, int x, int y)
{
    // A 24-bit true-colour screen, as Xvfb's is.
    const unsigned long pixel = XGetPixel(image, x, y);
    return {static_cast<long>((pixel >> 16) & 0xff), static_cast<long>((pixel >> 8) & 0xff),
            static_cast<long>(pixel & 0xff)};
}

bool near(Rgb a, Rgb b, long tolerance)
{
    return std::labs(a.r - b.r) <= tolerance && std::labs(a.g - b.g) <= tolerance &&
           std::labs(a.b - b.b) <= tolerance;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WINDOW_ID X,Y|X,Y,W,H=R,G,B~T ...\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: no display\n", argv[0]);
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.depth < 24) {
        std::fprintf(stderr, "%s: no 24-bit window %s\n", argv[0], argv[1]);
        return 1;
    }
    // XDestroyImage is a macro, so it needs a function around it.
    auto destroy = [](XImage* image) { XDestroyImage(image); };
    std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap),
        destroy);
    if (!image) {
        std::fprintf(stderr, "%s: cannot read the window\n", argv[0]);
        return 1;
    }
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < attributes.width && y < attributes.height;
    };
    for (int arg = 2; arg < argc; ++arg) {
        int x = 0, y = 0, w = 0, h = 0, tolerance = 0;
        Rgb wanted{};
        if (std::sscanf(argv[arg], "%d,%d,%d,%d=%ld,%ld,%ld~%d", &x, &y, &w, &h, &wanted.r,
                        &wanted.g, &wanted.b, &tolerance) == 8) {
            if (!inside(x, y) || !inside(x + w - 1, y + h - 1)) {
                std::fprintf(stderr, "%s: box %s is outside the window\n", argv[0], argv[arg]);
                return 2;
            }
            long count = 0;
            for (int row = y; row < y + h; ++row)
                for (int column = x; column < x + w; ++column)
                    count += near(colourAt(image.get(), column, row), wanted, tolerance);
            std::printf("%ld\n", count);
        } else if (std::sscanf(argv[arg], "%d,%d", &x, &y) == 2 && inside(x, y)) {
            const Rgb colour = colourAt(image.get(), x, y);
            std::printf("%ld %ld %ld\n", colour.r, colour.g, colour.b);
        } else {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[arg]);
            return 2;
        }
    }
    XCloseDisplay(display);
    return 0;
}

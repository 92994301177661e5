#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <string>

namespace engine {

// librsvg and cairo, which paint the SVG images, opened the first time an image is painted
// rather than when the program starts: a start whose images all come from the raster cache
// (most starts after the first) never loads them and the dozen libraries they bring, which
// spares the process several megabytes.
struct SvgLibrary {
    decltype(&rsvg_handle_new_from_data) handle_new_from_data;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) handle_get_intrinsic_size_in_pixels;
    decltype(&rsvg_handle_render_document) handle_render_document;
    decltype(&g_object_unref) object_unref;
    decltype(&g_error_free) error_free;
    decltype(&cairo_image_surface_create) image_surface_create;
    decltype(&cairo_create) create;
    decltype(&cairo_destroy) destroy;
    decltype(&cairo_surface_flush) surface_flush;
    decltype(&cairo_image_surface_get_data) image_surface_get_data;
    decltype(&cairo_image_surface_get_stride) image_surface_get_stride;
    decltype(&cairo_surface_destroy) surface_destroy;

    // The libraries, opened once; null, with the reason in `problem`, when they cannot be.
    static const SvgLibrary* Open(std::string& problem);
};

}  // namespace engine

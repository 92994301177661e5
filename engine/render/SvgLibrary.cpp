/*
 * Fills a table of librsvg, cairo and GLib function pointers from a single library opened at run
 * time. Callers reach it through Open, which passes OpenLibraries to OpenOnce. The table is all or
 * nothing: one function that cannot be bound means no table.
 */
#include "engine/render/SvgLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

std::optional<SvgLibrary> OpenLibraries(std::string& problem) {
    // librsvg brings cairo and GLib, whose functions are looked up through it.
    SharedLibrary library("librsvg-2.so.2", problem);
    SvgLibrary svg{};
    // The chain stops at the first name that fails to bind, and the partly filled table, its other
    // pointers still null from the braces above, is dropped.
    if (library.Bind(svg.handle_new_from_data, "rsvg_handle_new_from_data") &&
        library.Bind(svg.handle_get_intrinsic_size_in_pixels, "rsvg_handle_get_intrinsic_size_in_pixels") &&
        library.Bind(svg.handle_render_document, "rsvg_handle_render_document") &&
        library.Bind(svg.object_unref, "g_object_unref") && library.Bind(svg.error_free, "g_error_free") &&
        library.Bind(svg.image_surface_create, "cairo_image_surface_create") &&
        library.Bind(svg.create, "cairo_create") && library.Bind(svg.destroy, "cairo_destroy") &&
        library.Bind(svg.surface_flush, "cairo_surface_flush") &&
        library.Bind(svg.image_surface_get_data, "cairo_image_surface_get_data") &&
        library.Bind(svg.image_surface_get_stride, "cairo_image_surface_get_stride") &&
        library.Bind(svg.surface_destroy, "cairo_surface_destroy"))
        return svg;
    return std::nullopt;
}

}  // namespace

const SvgLibrary* SvgLibrary::Open(std::string& problem) { return OpenOnce<SvgLibrary, OpenLibraries>(problem); }

}  // namespace engine

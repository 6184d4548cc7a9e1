// A layer with no sources yet still needs one translation unit.
namespace fh { int fh_empty_layer_anchor = 0; }

"""The screen-file format as data: which node types exist and what each property may hold.

The loader in engine/cocostudio reads the same format; the limits here are its limits. docs/screen-files.md
describes the format for people.
"""

FORMAT_VERSION = 1
MAX_DEPTH = 64
MAX_NODES = 20000
MAX_FRAME = 100000
MAX_KEY_FRAMES = 100000
MAX_EXTENT = 100000.0
MAX_SCALE = 1000.0
MAX_INT = 0x7FFFFFFF
MAX_FONT = 512.0
# The tag of a node that names none (the engine's invalid tag); it is also its action tag.
NO_TAG = -1

# Property kinds: each is checked by a function of checker.py of the same name.
NODE = {
    "type": "string", "name": "string", "tag": "int", "actionTag": "int",
    "position": "point", "anchor": "anchor", "size": "size", "scale": "scale", "rotation": "angle",
    "visible": "bool", "color": "color3", "opacity": "byte", "zOrder": "int", "custom": "string",
    "children": "children",
}
WIDGET = {
    "ignoreSize": "bool", "touchEnabled": "bool", "enabled": "bool", "swallowTouches": "bool",
    "positionPercent": "anchor", "sizePercent": "percent",
}
LAYOUT = dict(WIDGET, **{
    "layoutType": ("choice", ["absolute", "vertical", "horizontal", "relative"]), "clipping": "bool",
    "backgroundColorType": ("choice", ["none", "solid", "gradient"]), "backgroundColor": "color3",
    "backgroundOpacity": "byte", "backgroundImage": "texture", "backgroundScale9": "bool",
    "backgroundCapInsets": "rect",
})
SCROLL = dict(LAYOUT, **{
    "direction": ("choice", ["none", "vertical", "horizontal", "both"]), "innerSize": "size", "bounce": "bool",
    "inertia": "bool", "scrollBar": "bool",
})
LIST = dict(SCROLL, **{
    "gravity": ("choice", ["left", "right", "centerHorizontal", "top", "bottom", "centerVertical"]),
    "itemsMargin": "extent",
})

TYPES = {
    "Node": {},
    "Layer": {},
    "Sprite": {"image": "texture", "flipX": "bool", "flipY": "bool"},
    "ProjectNode": {"file": "screen"},
    "Widget": WIDGET,
    "Button": dict(WIDGET, **{
        "normal": "texture", "pressed": "texture", "disabled": "texture", "title": "string",
        "titleFont": "string", "titleSize": "fontsize", "titleColor": "color3", "scale9": "bool",
        "capInsets": "rect", "zoomOnPress": "bool", "zoomScale": "zoom",
    }),
    "ImageView": dict(WIDGET, **{"image": "texture", "scale9": "bool", "capInsets": "rect"}),
    "Text": dict(WIDGET, **{
        "text": "string", "font": "string", "fontSize": "fontsize", "textColor": "color4",
        "hAlign": ("choice", ["left", "center", "right"]), "vAlign": ("choice", ["top", "center", "bottom"]),
        "areaSize": "size", "outline": "outline",
    }),
    "Layout": LAYOUT,
    "ScrollView": SCROLL,
    "ListView": LIST,
    "PageView": LIST,
    "CheckBox": dict(WIDGET, **{
        "background": "texture", "backgroundSelected": "texture", "cross": "texture",
        "backgroundDisabled": "texture", "crossDisabled": "texture", "selected": "bool", "zoomScale": "zoom",
    }),
    "Slider": dict(WIDGET, **{
        "bar": "texture", "progressBar": "texture", "ballNormal": "texture", "ballPressed": "texture",
        "ballDisabled": "texture", "scale9": "bool", "capInsets": "rect", "percent": "percentage",
        "maxPercent": "percentage",
    }),
    "LoadingBar": dict(WIDGET, **{
        "image": "texture", "scale9": "bool", "capInsets": "rect", "direction": ("choice", ["left", "right"]),
        "percent": "hundredth",
    }),
    "TextField": dict(WIDGET, **{
        "text": "string", "placeholder": "string", "font": "string", "fontSize": "fontsize",
        "textColor": "color4", "placeholderColor": "color4", "maxLength": "int", "password": "bool",
        "areaSize": "size", "hAlign": ("choice", ["left", "center", "right"]),
        "vAlign": ("choice", ["top", "center", "bottom"]),
    }),
    "TextBMFont": dict(WIDGET, **{"fnt": "datafile", "text": "string"}),
}

TRACK_PROPERTIES = {
    "position": "point", "scale": "scale", "rotation": "angle", "visible": "bool", "opacity": "byte",
    "color": "color3", "texture": "texture", "event": "string",
}

# Where a node's anchor sits unless the file says: what the engine's constructors choose.
DEFAULT_ANCHOR = {"Node": (0.0, 0.0), "Layer": (0.0, 0.0), "ProjectNode": (0.0, 0.0), "Layout": (0.0, 0.0),
                  "ScrollView": (0.0, 0.0), "ListView": (0.0, 0.0), "PageView": (0.0, 0.0)}
WIDGET_ANCHOR = (0.5, 0.5)


def default_anchor(node_type):
    return DEFAULT_ANCHOR.get(node_type, WIDGET_ANCHOR)


def screen_file_path(name):
    """The file that holds a screen named as the game names it."""
    return name[:-4] + ".json" if name.endswith(".csb") and len(name) > 4 else name

# Renders a DXF file to a PNG with ezdxf's drawing add-on, as the reviewers'
# screenshot of a written drawing: dxf_render.py <in.dxf> <out.png>.
# Exits 2 where the renderer (matplotlib) is not installed.
import sys

try:
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    from matplotlib import font_manager
    import glob
    import logging

    # SHX fonts are not there to draw with: their texts fall back on a CJK font
    # that holds Latin letters as well.
    logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)
    families = []
    for path in sorted(glob.glob("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.tt*")):
        font_manager.fontManager.addfont(path)
        families.append(font_manager.FontProperties(fname=path).get_name())
    matplotlib.rcParams["font.family"] = "sans-serif"
    matplotlib.rcParams["font.sans-serif"] = families + ["DejaVu Sans"]
    import ezdxf
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    from ezdxf.tools import fonts

    if families:
        fonts.get_font_face = lambda ttf_path, map_shx=True: fonts.FontFace(family=families[0])
except ImportError as e:
    print("NORENDER %s" % e)
    sys.exit(2)

doc = ezdxf.readfile(sys.argv[1])
fig = plt.figure(figsize=(16, 12))
ax = fig.add_axes([0, 0, 1, 1])
Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(doc.modelspace(), finalize=True)
fig.savefig(sys.argv[2], dpi=100)
print("RENDERED %s" % sys.argv[2])

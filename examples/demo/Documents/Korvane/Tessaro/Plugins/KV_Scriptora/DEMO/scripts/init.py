import panel


def init():
    model = panel.item_text("Model_ID")
    panel.log("init: layout of model %s loaded, item server version %d"
              % (model, panel.lib.KV_GetVersion()))

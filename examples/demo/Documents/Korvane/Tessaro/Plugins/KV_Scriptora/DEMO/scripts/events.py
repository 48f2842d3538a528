"""Event functions named by the demo's pages."""
import panel

# Points of the IdleTarget table channel.
IDLE_POINTS = 6


def on_mode_eco():
    panel.log("drive mode: economy")


def on_mode_sport():
    panel.log("drive mode: sport")


def on_logging():
    panel.log("logging: engine speed %.0f rpm, coolant %.1f C"
              % (panel.channel("EngineSpeed"), panel.channel("CoolantTemp")))


def on_pump_switch():
    panel.log("pump switch clicked")


def on_reset_trip():
    panel.write_channel("TripCounter", 0.0)
    panel.log("trip counter reset")


def on_read_fuel_map():
    cells = ["%.1f" % panel.table_value("FuelMap", panel.VALUES, i) for i in range(4)]
    axis = ["%.0f" % panel.table_value("FuelMap", panel.X_AXIS, i) for i in range(4)]
    panel.log("fuel map at rpm %s: %s" % (" ".join(axis), " ".join(cells)))


def on_enrich_cell():
    value = panel.table_value("FuelMap", panel.VALUES, 0)
    panel.write_table("FuelMap", panel.VALUES, 0, value + 0.5)
    panel.log("fuel map cell 0: %.1f -> %.1f"
              % (value, panel.table_value("FuelMap", panel.VALUES, 0)))


def on_profile():
    profile = panel.widget_text("ComboboxCurrentText", "profile")
    panel.set_label("profile_text", "Active profile: " + profile)
    panel.log("profile chosen: " + profile)


def on_mark_trip():
    panel.set_label("trip_mark", "Marked at %.1f km" % panel.channel("TripCounter"))
    panel.log(panel.widget_text("Text", "trip_mark"))


def on_demand():
    demand = panel.lib.SliderValue(b"demand_slider")
    panel.lib.ProgressbarSetValue(b"demand_bar", demand)


def on_note_entered():
    panel.log("note entered")


def on_table_cell():
    panel.log("idle speed table cell clicked")


def idle_targets():
    """The IdleTarget table as (coolant temperature, idle speed) pairs."""
    return [(panel.table_value("IdleTarget", panel.X_AXIS, i),
             panel.table_value("IdleTarget", panel.VALUES, i))
            for i in range(IDLE_POINTS)]


def on_idle_coolant():
    """Fills the idle speed table once, then marks the row of the coolant
    temperature the slider shows."""
    table = b"idle_table"
    targets = idle_targets()
    if panel.lib.TableRowCount(table) != len(targets):
        panel.lib.TableSetColumnCount(table, 2)
        panel.lib.TableSetRowCount(table, len(targets))
        panel.lib.TableSetHorizontalHeaderLabels(table, b"Coolant (degC);Idle speed (rpm)")
        for row, (coolant, speed) in enumerate(targets):
            panel.lib.TableSetItem(table, row, 0, b"%.0f" % coolant)
            panel.lib.TableSetItem(table, row, 1, b"%.0f" % speed)
        for column in range(2):
            panel.lib.TableSetColumnWidth(table, column, 240)
    coolant = panel.lib.SliderValue(b"idle_coolant")
    row = min(range(len(targets)), key=lambda i: abs(targets[i][0] - coolant))
    panel.lib.TableSelectRow(table, row)


def on_print_idle():
    values = ["%.1f" % speed for _, speed in idle_targets()]
    panel.log("idle target: " + " ".join(values))


def on_print_version():
    panel.log("item server version %d" % panel.lib.KV_GetVersion())


def on_print_model():
    panel.log("Model_ID item: %s" % panel.item_text("Model_ID"))


def on_create_channel():
    panel.log("no-op channel: %d" % panel.lib.KV_CreateNoOpChannel(b"DemoScratch"))


def on_show_info():
    panel.lib.Debug(b"Scriptora demo: values come from the simulated target.")

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>S</name>
    <message>
        <source>Jan</source>
        <comment>month, short</comment>
        <translation>янв</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>month, short</comment>
        <translation>фев</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>month, short</comment>
        <translation>мар</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>month, short</comment>
        <translation>апр</translation>
    </message>
    <message>
        <source>May</source>
        <comment>month, short</comment>
        <translation>мая</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>month, short</comment>
        <translation>июн</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>month, short</comment>
        <translation>июл</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>month, short</comment>
        <translation>авг</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>month, short</comment>
        <translation>сен</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>month, short</comment>
        <translation>окт</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>month, short</comment>
        <translation>ноя</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>month, short</comment>
        <translation>дек</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>starts a day heading</comment>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>starts a day heading</comment>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>starts a day heading</comment>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>starts a day heading</comment>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>starts a day heading</comment>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>starts a day heading</comment>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>starts a day heading</comment>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>length of time</comment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 m %2 s</source>
        <comment>length of time</comment>
        <translation>%1 м %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <comment>length of time</comment>
        <translation>%1 ч %2 м</translation>
    </message>
    <message>
        <source>Static Throttle Sweep</source>
        <comment>program</comment>
        <translation>Статическая развёртка газа</translation>
    </message>
    <message>
        <source>Step Response</source>
        <comment>program</comment>
        <translation>Переходная характеристика</translation>
    </message>
    <message>
        <source>Fixed Throttle Endurance</source>
        <comment>program</comment>
        <translation>Ресурс на постоянном газе</translation>
    </message>
    <message>
        <source>Battery IR (Current Steps)</source>
        <comment>program</comment>
        <translation>Внутреннее сопротивление АКБ (ступени тока)</translation>
    </message>
    <message>
        <source>KV Estimation</source>
        <comment>program</comment>
        <translation>Оценка KV</translation>
    </message>
    <message>
        <source>ESC Thermal Stress</source>
        <comment>program</comment>
        <translation>Тепловая нагрузка ESC</translation>
    </message>
    <message>
        <source>Prop/Motor Mapping</source>
        <comment>program</comment>
        <translation>Карта винт/мотор</translation>
    </message>
    <message>
        <source>Efficiency Analysis</source>
        <comment>program</comment>
        <translation>Анализ эффективности</translation>
    </message>
    <message>
        <source>Manual Session</source>
        <comment>program</comment>
        <translation>Ручной сеанс</translation>
    </message>
    <message>
        <source>Sweep</source>
        <comment>program, short</comment>
        <translation>Развёртка</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>program, short</comment>
        <translation>Ступень</translation>
    </message>
    <message>
        <source>Endurance</source>
        <comment>program, short</comment>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Battery IR</source>
        <comment>program, short</comment>
        <translation>Сопр. АКБ</translation>
    </message>
    <message>
        <source>KV</source>
        <comment>program, short</comment>
        <translation>KV</translation>
    </message>
    <message>
        <source>Thermal</source>
        <comment>program, short</comment>
        <translation>Нагрев</translation>
    </message>
    <message>
        <source>Mapping</source>
        <comment>program, short</comment>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <comment>program, short</comment>
        <translation>Эффективность</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>program, short</comment>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Sweeps throttle from min to max in steps. Records thrust, current, RPM.</source>
        <comment>program summary</comment>
        <translation>Проходит газ от минимума до максимума ступенями. Записывает тягу, ток и обороты.</translation>
    </message>
    <message>
        <source>Steps to target throttle and holds. Captures transient response.</source>
        <comment>program summary</comment>
        <translation>Скачком выходит на заданный газ и удерживает его. Фиксирует переходный процесс.</translation>
    </message>
    <message>
        <source>Runs at fixed throttle for a set duration. Monitors thermal buildup.</source>
        <comment>program summary</comment>
        <translation>Работает на постоянном газе заданное время. Следит за нарастанием температуры.</translation>
    </message>
    <message>
        <source>Measures battery internal resistance via current step method.</source>
        <comment>program summary</comment>
        <translation>Измеряет внутреннее сопротивление батареи методом ступеней тока.</translation>
    </message>
    <message>
        <source>Estimates motor KV constant from RPM vs voltage at multiple throttle points.</source>
        <comment>program summary</comment>
        <translation>Оценивает константу KV мотора по зависимости оборотов от напряжения в нескольких точках газа.</translation>
    </message>
    <message>
        <source>High-throttle thermal stress test. Monitors ESC and motor temperature.</source>
        <comment>program summary</comment>
        <translation>Тепловой стресс-тест на высоком газе. Следит за температурой ESC и мотора.</translation>
    </message>
    <message>
        <source>Creates throttle to thrust, RPM and current mapping for the prop/motor combo.</source>
        <comment>program summary</comment>
        <translation>Строит зависимость тяги, оборотов и тока от газа для связки винт/мотор.</translation>
    </message>
    <message>
        <source>Calculates thrust-per-watt efficiency at each throttle setpoint.</source>
        <comment>program summary</comment>
        <translation>Вычисляет удельную тягу на ватт в каждой точке газа.</translation>
    </message>
    <message>
        <source>The operator drives the throttle; the bench records what happens.</source>
        <comment>program summary</comment>
        <translation>Газом управляет оператор, стенд записывает всё происходящее.</translation>
    </message>
    <message>
        <source>Static Throttle Sweep incrementally increases throttle from the minimum to maximum value in configurable steps, pausing at each step for the dwell time. Captures voltage, current, RPM, thrust, and temperature at each point. Ideal for building a complete characterization map of your motor/prop/battery system.</source>
        <comment>program description</comment>
        <translation>Статическая развёртка газа постепенно поднимает газ от минимального значения до максимального с настраиваемым шагом и на каждой ступени выдерживает заданное время. В каждой точке записываются напряжение, ток, обороты, тяга и температура. Лучший способ получить полную характеристику связки мотор/винт/батарея.</translation>
    </message>
    <message>
        <source>Step Response test jumps from idle to the target throttle immediately and holds. Records how quickly RPM and thrust rise and stabilize. Useful for PID tuning and evaluating motor responsiveness.</source>
        <comment>program description</comment>
        <translation>Тест переходной характеристики скачком переводит газ с холостого хода на заданное значение и удерживает его. Показывает, как быстро нарастают и устанавливаются обороты и тяга. Полезен для настройки ПИД-регулятора и оценки отзывчивости мотора.</translation>
    </message>
    <message>
        <source>Fixed Throttle Endurance runs the motor at a constant throttle for the full duration. Monitors thermal progression over time. Useful for evaluating sustained performance and thermal safety margins.</source>
        <comment>program description</comment>
        <translation>Ресурсный тест держит мотор на постоянном газе всё заданное время и следит за изменением температуры. Полезен для оценки работы под длительной нагрузкой и тепловых запасов.</translation>
    </message>
    <message>
        <source>Battery Internal Resistance (IR) test applies a series of current-drawing steps and measures voltage sag. Estimates IR from the change in voltage over the change in current. Lower IR means a healthier battery.</source>
        <comment>program description</comment>
        <translation>Тест внутреннего сопротивления (IR) батареи задаёт серию ступеней тока и измеряет просадку напряжения. Сопротивление оценивается как отношение изменения напряжения к изменению тока. Чем ниже сопротивление, тем здоровее батарея.</translation>
    </message>
    <message>
        <source>KV Estimation measures unloaded RPM at multiple voltage setpoints and fits a linear model. The slope gives the KV constant (RPM/V). Compare with manufacturer spec to verify motor health.</source>
        <comment>program description</comment>
        <translation>Оценка KV измеряет обороты без нагрузки при нескольких уровнях напряжения и строит линейную модель. Наклон прямой даёт константу KV (об/мин на вольт). Сравните её с паспортным значением, чтобы проверить исправность мотора.</translation>
    </message>
    <message>
        <source>ESC Thermal Stress test runs at high throttle and monitors temperature rise rate. Identifies thermal bottlenecks. Use with caution — ensure adequate cooling and monitor in real-time.</source>
        <comment>program description</comment>
        <translation>Тепловой стресс-тест ESC работает на высоком газе и следит за скоростью роста температуры. Выявляет тепловые узкие места. Соблюдайте осторожность: обеспечьте достаточное охлаждение и следите за показаниями в реальном времени.</translation>
    </message>
    <message>
        <source>Prop/Motor Mapping produces a complete lookup table of throttle to thrust, RPM, current and power. Useful for flight controller feed-forward tables and simulation model calibration.</source>
        <comment>program description</comment>
        <translation>Карта винт/мотор строит полную таблицу зависимости тяги, оборотов, тока и мощности от газа. Пригодится для таблиц упреждения полётного контроллера и калибровки моделей для симуляции.</translation>
    </message>
    <message>
        <source>Efficiency Analysis computes grams-of-thrust per watt at each throttle point. Identifies the most efficient operating range for endurance flights. Lower throttle isn&apos;t always most efficient.</source>
        <comment>program description</comment>
        <translation>Анализ эффективности вычисляет тягу в граммах на ватт в каждой точке газа. Находит самый экономичный рабочий диапазон для долгих полётов. Малый газ не всегда самый эффективный.</translation>
    </message>
    <message>
        <source>A manual session runs no program. The motor is armed, the throttle is set by hand, and every reading the bench sends is recorded until the motor is disarmed.</source>
        <comment>program description</comment>
        <translation>Ручной сеанс не выполняет программу. Мотор взводится, газ задаётся вручную, и все показания стенда записываются, пока мотор не будет снят с взвода.</translation>
    </message>
    <message>
        <source>Min throttle</source>
        <comment>program parameter</comment>
        <translation>Мин. газ</translation>
    </message>
    <message>
        <source>Max throttle</source>
        <comment>program parameter</comment>
        <translation>Макс. газ</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>program parameter</comment>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Dwell time</source>
        <comment>program parameter</comment>
        <translation>Время выдержки</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>program parameter</comment>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Throttle</source>
        <comment>program parameter</comment>
        <translation>Газ</translation>
    </message>
    <message>
        <source>Target throttle</source>
        <comment>program parameter</comment>
        <translation>Целевой газ</translation>
    </message>
    <message>
        <source>Current steps</source>
        <comment>program parameter</comment>
        <translation>Ступени тока</translation>
    </message>
    <message>
        <source>Steps</source>
        <comment>program parameter</comment>
        <translation>Число шагов</translation>
    </message>
    <message>
        <source>Min throttle must be below max throttle.</source>
        <translation>Минимальный газ должен быть ниже максимального.</translation>
    </message>
    <message>
        <source>Step is larger than the throttle range.</source>
        <translation>Шаг больше диапазона газа.</translation>
    </message>
    <message>
        <source>Check %1</source>
        <comment>names a parameter field</comment>
        <translation>Проверьте: %1</translation>
    </message>
    <message>
        <source>Required</source>
        <comment>typed value</comment>
        <translation>Обязательное поле</translation>
    </message>
    <message>
        <source>Not a number</source>
        <comment>typed value</comment>
        <translation>Не число</translation>
    </message>
    <message>
        <source>Whole numbers only</source>
        <comment>typed value</comment>
        <translation>Только целые числа</translation>
    </message>
    <message>
        <source>Allowed %1 – %2</source>
        <comment>typed value</comment>
        <translation>Допустимо %1 – %2</translation>
    </message>
    <message>
        <source>Corvane Motor Test Bench</source>
        <translation>Corvane — стенд испытания моторов</translation>
    </message>
    <message>
        <source>Motor Test Bench</source>
        <translation>Стенд испытания моторов</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>tab</comment>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Bench</source>
        <comment>tab, short</comment>
        <translation>Стенд</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>tab</comment>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>tab, short</comment>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Direct control</source>
        <comment>tab</comment>
        <translation>Прямое управление</translation>
    </message>
    <message>
        <source>Manual</source>
        <comment>tab, short</comment>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>tab</comment>
        <translation>Выбор программы</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>tab, short</comment>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Program run</source>
        <comment>tab</comment>
        <translation>Работа по программе</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>tab, short</comment>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Reports</source>
        <comment>tab</comment>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Logs</source>
        <comment>tab</comment>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>tab</comment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>No profile</source>
        <translation>Без профиля</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n точка</numerusform>
            <numerusform>%n точки</numerusform>
            <numerusform>%n точек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests</source>
        <translation>
            <numerusform>%n тест</numerusform>
            <numerusform>%n теста</numerusform>
            <numerusform>%n тестов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <translation>
            <numerusform>%n отчёт</numerusform>
            <numerusform>%n отчёта</numerusform>
            <numerusform>%n отчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n прогон</numerusform>
            <numerusform>%n прогона</numerusform>
            <numerusform>%n прогонов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n samples without a reading</source>
        <translation>
            <numerusform>%n отсчёт без показания</numerusform>
            <numerusform>%n отсчёта без показания</numerusform>
            <numerusform>%n отсчётов без показания</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n предупреждение</numerusform>
            <numerusform>%n предупреждения</numerusform>
            <numerusform>%n предупреждений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick %n more reports to compare.</source>
        <translation>
            <numerusform>Выберите ещё %n отчёт для сравнения.</numerusform>
            <numerusform>Выберите ещё %n отчёта для сравнения.</numerusform>
            <numerusform>Выберите ещё %n отчётов для сравнения.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n benches</source>
        <translation>
            <numerusform>%n стенд</numerusform>
            <numerusform>%n стенда</numerusform>
            <numerusform>%n стендов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <comment>after &apos;of&apos; in the scan line</comment>
        <translation>
            <numerusform>%n устройства</numerusform>
            <numerusform>%n устройств</numerusform>
            <numerusform>%n устройств</numerusform>
        </translation>
    </message>
    <message>
        <source>Listening — %1 of %2 on the air.</source>
        <translation>Слушаем — %1 из %2 в эфире.</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <comment>subject of the scan line</comment>
        <translation>
            <numerusform>%n устройство</numerusform>
            <numerusform>%n устройства</numerusform>
            <numerusform>%n устройств</numerusform>
        </translation>
    </message>
    <message>
        <source>Listening — %1 on the air, none of them advertising the bench service.</source>
        <translation>Слушаем — в эфире %1, сервис стенда не вещает ни одно.</translation>
    </message>
    <message>
        <source>Battery low</source>
        <comment>bench warning</comment>
        <translation>Батарея разряжена</translation>
    </message>
    <message>
        <source>ESC overheat</source>
        <comment>bench warning</comment>
        <translation>Перегрев ESC</translation>
    </message>
    <message>
        <source>Motor overheat</source>
        <comment>bench warning</comment>
        <translation>Перегрев мотора</translation>
    </message>
    <message>
        <source>Over current</source>
        <comment>bench warning</comment>
        <translation>Превышение тока</translation>
    </message>
    <message>
        <source>Over RPM</source>
        <comment>bench warning</comment>
        <translation>Превышение оборотов</translation>
    </message>
    <message>
        <source>Over thrust</source>
        <comment>bench warning</comment>
        <translation>Превышение тяги</translation>
    </message>
    <message>
        <source>Profile slots full</source>
        <comment>bench warning</comment>
        <translation>Нет свободных слотов профилей</translation>
    </message>
    <message>
        <source>The bench is writing its own firmware. Wait for the update to finish.</source>
        <translation>Стенд записывает собственную прошивку. Дождитесь окончания обновления.</translation>
    </message>
    <message>
        <source>The ESC is bridged to the USB-C port. Turn the passthrough off first.</source>
        <translation>ESC подключён напрямую к порту USB-C. Сначала выключите сквозной режим.</translation>
    </message>
    <message>
        <source>A run is recording. Stop it before changing what the bench holds.</source>
        <translation>Идёт запись прогона. Остановите её, прежде чем менять данные на стенде.</translation>
    </message>
    <message>
        <source>The motor is armed. Stand it down first.</source>
        <translation>Мотор взведён. Сначала снимите его с взвода.</translation>
    </message>
    <message>
        <source>Throttle</source>
        <comment>series</comment>
        <translation>Газ</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>series</comment>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>series</comment>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>series</comment>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>series</comment>
        <translation>Обороты</translation>
    </message>
    <message>
        <source>Thrust</source>
        <comment>series</comment>
        <translation>Тяга</translation>
    </message>
    <message>
        <source>ESC temp</source>
        <comment>series</comment>
        <translation>Темп. ESC</translation>
    </message>
    <message>
        <source>Motor temp</source>
        <comment>series</comment>
        <translation>Темп. мотора</translation>
    </message>
    <message>
        <source>Could not turn Bluetooth on.</source>
        <translation>Не удалось включить Bluetooth.</translation>
    </message>
    <message>
        <source>Bluetooth is unavailable.</source>
        <translation>Bluetooth недоступен.</translation>
    </message>
    <message>
        <source>%1 is past the limit set for this device. Nothing has been stopped — the throttle is still yours.</source>
        <comment>%1 is a series label</comment>
        <translation>%1: превышен предел, заданный для этого устройства. Ничего не остановлено — газ по-прежнему в ваших руках.</translation>
    </message>
    <message>
        <source>Stopped: %1 went past the limit set for this device</source>
        <comment>%1 is a series label</comment>
        <translation>Остановлено: %1 — выход за предел, заданный для этого устройства</translation>
    </message>
    <message>
        <source>%1 — the bench put the motor down itself. Arming again clears the warning.</source>
        <comment>%1 lists the bench&apos;s warnings</comment>
        <translation>%1 — стенд сам остановил мотор. Повторный взвод сбрасывает предупреждение.</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Файл прошивки пуст.</translation>
    </message>
    <message numerus="yes">
        <source>This link carries only %n bytes per frame, which is too little to send firmware through. Reconnect, and on Android make sure nothing else is holding the bench.</source>
        <translation>
            <numerusform>Эта связь передаёт всего %n байт за кадр — слишком мало, чтобы передать прошивку. Переподключитесь, а на Android проверьте, что стенд не занят другим приложением.</numerusform>
            <numerusform>Эта связь передаёт всего %n байта за кадр — слишком мало, чтобы передать прошивку. Переподключитесь, а на Android проверьте, что стенд не занят другим приложением.</numerusform>
            <numerusform>Эта связь передаёт всего %n байт за кадр — слишком мало, чтобы передать прошивку. Переподключитесь, а на Android проверьте, что стенд не занят другим приложением.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before the image was written.</source>
        <translation>Остановлено до того, как образ был записан.</translation>
    </message>
    <message>
        <source>The bench did not answer %1 within %2 s.</source>
        <translation>Стенд не ответил на %1 за %2 с.</translation>
    </message>
    <message>
        <source>The bench refused %1.</source>
        <translation>Стенд отклонил %1.</translation>
    </message>
    <message numerus="yes">
        <source>The bench stopped answering at byte %1 of the image, after %n attempts at that chunk.</source>
        <translation>
            <numerusform>Стенд перестал отвечать на байте %1 образа после %n попытки передать этот фрагмент.</numerusform>
            <numerusform>Стенд перестал отвечать на байте %1 образа после %n попыток передать этот фрагмент.</numerusform>
            <numerusform>Стенд перестал отвечать на байте %1 образа после %n попыток передать этот фрагмент.</numerusform>
        </translation>
    </message>
    <message>
        <source>The bench refused the chunk at %1.</source>
        <translation>Стенд отклонил фрагмент со смещением %1.</translation>
    </message>
</context>
</TS>

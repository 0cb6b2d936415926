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
        <comment>tab, short</comment>
        <translation>Настройки</translation>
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
    <message>
        <source>Time (s)</source>
        <comment>chart axis</comment>
        <translation>Время (с)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <comment>chart axis</comment>
        <translation>Температура (°C)</translation>
    </message>
    <message>
        <source>Temperatures over time</source>
        <comment>chart</comment>
        <translation>Температуры во времени</translation>
    </message>
    <message>
        <source>Both probes share the axis — they share a unit.</source>
        <comment>chart note</comment>
        <translation>Оба датчика на одной оси — единица у них общая.</translation>
    </message>
    <message>
        <source>Thrust vs power</source>
        <comment>chart</comment>
        <translation>Тяга в зависимости от мощности</translation>
    </message>
    <message>
        <source>A straight line here means efficiency held.</source>
        <comment>chart note</comment>
        <translation>Прямая линия здесь означает, что эффективность держалась.</translation>
    </message>
    <message>
        <source>Efficiency vs throttle</source>
        <comment>chart</comment>
        <translation>Эффективность в зависимости от газа</translation>
    </message>
    <message>
        <source>Thrust bought per watt drawn.</source>
        <comment>chart note</comment>
        <translation>Сколько тяги даёт каждый потраченный ватт.</translation>
    </message>
    <message>
        <source>Efficiency (g/W)</source>
        <comment>chart axis and series</comment>
        <translation>Эффективность (г/Вт)</translation>
    </message>
    <message>
        <source>Speed vs motor voltage</source>
        <comment>chart</comment>
        <translation>Обороты в зависимости от напряжения на моторе</translation>
    </message>
    <message>
        <source>The slope of this line is KV.</source>
        <comment>chart note</comment>
        <translation>Наклон этой линии и есть KV.</translation>
    </message>
    <message>
        <source>Motor voltage (V)</source>
        <comment>chart axis</comment>
        <translation>Напряжение на моторе (В)</translation>
    </message>
    <message>
        <source>Pack voltage vs current</source>
        <comment>chart</comment>
        <translation>Напряжение батареи в зависимости от тока</translation>
    </message>
    <message>
        <source>The slope of this line is the internal resistance.</source>
        <comment>chart note</comment>
        <translation>Наклон этой линии и есть внутреннее сопротивление.</translation>
    </message>
    <message>
        <source>The steeper line is the tireder pack.</source>
        <comment>chart note</comment>
        <translation>Чем круче линия, тем сильнее устала батарея.</translation>
    </message>
    <message>
        <source>Measured</source>
        <comment>chart series</comment>
        <translation>Измерено</translation>
    </message>
    <message>
        <source>Fitted line</source>
        <comment>chart series</comment>
        <translation>Подобранная прямая</translation>
    </message>
    <message>
        <source>Thrust response</source>
        <comment>chart</comment>
        <translation>Отклик тяги</translation>
    </message>
    <message>
        <source>Speed response</source>
        <comment>chart</comment>
        <translation>Отклик оборотов</translation>
    </message>
    <message>
        <source>Commanded throttle</source>
        <comment>chart</comment>
        <translation>Заданный газ</translation>
    </message>
    <message>
        <source>Thrust over the run</source>
        <comment>chart</comment>
        <translation>Тяга за прогон</translation>
    </message>
    <message>
        <source>Pack voltage</source>
        <comment>chart</comment>
        <translation>Напряжение батареи</translation>
    </message>
    <message>
        <source>Power drawn</source>
        <comment>chart</comment>
        <translation>Потребляемая мощность</translation>
    </message>
    <message>
        <source>V</source>
        <comment>unit: volts</comment>
        <translation>В</translation>
    </message>
    <message>
        <source>A</source>
        <comment>unit: amperes</comment>
        <translation>А</translation>
    </message>
    <message>
        <source>W</source>
        <comment>unit: watts</comment>
        <translation>Вт</translation>
    </message>
    <message>
        <source>rpm</source>
        <comment>unit: revolutions per minute</comment>
        <translation>об/мин</translation>
    </message>
    <message>
        <source>g</source>
        <comment>unit: grams</comment>
        <translation>г</translation>
    </message>
    <message>
        <source>%1 over time</source>
        <comment>chart</comment>
        <translation>%1 во времени</translation>
    </message>
    <message>
        <source>%1 vs throttle</source>
        <comment>chart</comment>
        <translation>%1 в зависимости от газа</translation>
    </message>
    <message>
        <source>Recovered after an interruption — the bench stopped reporting before this run reached its end, so it is shorter than the settings below ask for.</source>
        <comment>report</comment>
        <translation>Восстановлено после сбоя — стенд перестал присылать данные раньше, чем прогон дошёл до конца, поэтому он короче, чем требуют настройки ниже.</translation>
    </message>
    <message>
        <source>Bench</source>
        <comment>report key fact</comment>
        <translation>Стенд</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>report key fact</comment>
        <translation>Прогон</translation>
    </message>
    <message>
        <source>Throttle points</source>
        <comment>report key fact</comment>
        <translation>Точки газа</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>report key fact</comment>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Findings</source>
        <comment>report section</comment>
        <translation>Выводы</translation>
    </message>
    <message>
        <source>This run produced no figures.</source>
        <comment>report</comment>
        <translation>Этот прогон не дал ни одного показателя.</translation>
    </message>
    <message>
        <source>What the run was asked to do</source>
        <comment>report section</comment>
        <translation>Что было задано прогону</translation>
    </message>
    <message>
        <source>This report was recorded before the app kept a run&apos;s settings, so what it was asked to do is not part of it.</source>
        <comment>report</comment>
        <translation>Этот отчёт записан до того, как приложение стало сохранять настройки прогона, поэтому заданное прогону в него не входит.</translation>
    </message>
    <message>
        <source>Recorded parameters</source>
        <comment>report section</comment>
        <translation>Записанные параметры</translation>
    </message>
    <message>
        <source>Not reported by the bench in this run</source>
        <comment>report</comment>
        <translation>Стенд не сообщал это показание в этом прогоне</translation>
    </message>
    <message>
        <source>Nothing was recorded for this chart.</source>
        <comment>report</comment>
        <translation>Для этого графика ничего не записано.</translation>
    </message>
    <message>
        <source>average %1</source>
        <comment>report: mean of a recorded parameter</comment>
        <translation>среднее %1</translation>
    </message>
    <message>
        <source>s</source>
        <comment>unit: seconds</comment>
        <translation>с</translation>
    </message>
    <message>
        <source>Motor KV</source>
        <comment>figure</comment>
        <translation>KV мотора</translation>
    </message>
    <message>
        <source>No-load offset</source>
        <comment>figure</comment>
        <translation>Смещение без нагрузки</translation>
    </message>
    <message>
        <source>Effective voltage</source>
        <comment>figure</comment>
        <translation>Эффективное напряжение</translation>
    </message>
    <message>
        <source>Max RPM</source>
        <comment>figure</comment>
        <translation>Макс. обороты</translation>
    </message>
    <message>
        <source>Internal resistance</source>
        <comment>figure</comment>
        <translation>Внутреннее сопротивление</translation>
    </message>
    <message>
        <source>Open-circuit voltage</source>
        <comment>figure</comment>
        <translation>Напряжение холостого хода</translation>
    </message>
    <message>
        <source>Sag at %1 A</source>
        <comment>figure; %1 is a current</comment>
        <translation>Просадка при %1 А</translation>
    </message>
    <message>
        <source>Loss at %1 A</source>
        <comment>figure; %1 is a current</comment>
        <translation>Потери при %1 А</translation>
    </message>
    <message>
        <source>Peak efficiency</source>
        <comment>figure</comment>
        <translation>Пиковая эффективность</translation>
    </message>
    <message>
        <source>Peak at throttle</source>
        <comment>figure</comment>
        <translation>Пик на газе</translation>
    </message>
    <message>
        <source>At full throttle</source>
        <comment>figure</comment>
        <translation>На полном газе</translation>
    </message>
    <message>
        <source>Thrust at peak</source>
        <comment>figure</comment>
        <translation>Тяга в пике</translation>
    </message>
    <message>
        <source>Cost of the last %1 %</source>
        <comment>figure; %1 is a span of throttle</comment>
        <translation>Цена последних %1 % газа</translation>
    </message>
    <message>
        <source>Rise time</source>
        <comment>figure</comment>
        <translation>Время нарастания</translation>
    </message>
    <message>
        <source>Settled thrust</source>
        <comment>figure</comment>
        <translation>Установившаяся тяга</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <comment>figure</comment>
        <translation>Перерегулирование</translation>
    </message>
    <message>
        <source>Held for</source>
        <comment>figure</comment>
        <translation>Удержание</translation>
    </message>
    <message>
        <source>Thrust hold</source>
        <comment>figure</comment>
        <translation>Сохранение тяги</translation>
    </message>
    <message>
        <source>Pack sag</source>
        <comment>figure</comment>
        <translation>Просадка батареи</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>figure</comment>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>ESC rise rate</source>
        <comment>figure</comment>
        <translation>Скорость нагрева ESC</translation>
    </message>
    <message>
        <source>Motor rise rate</source>
        <comment>figure</comment>
        <translation>Скорость нагрева мотора</translation>
    </message>
    <message>
        <source>Max thrust</source>
        <comment>figure</comment>
        <translation>Макс. тяга</translation>
    </message>
    <message>
        <source>Throttle held</source>
        <comment>figure; the lowest to the highest throttle of a hand-driven session</comment>
        <translation>Диапазон газа</translation>
    </message>
    <message>
        <source>Max power</source>
        <comment>figure</comment>
        <translation>Макс. мощность</translation>
    </message>
    <message>
        <source>Max current</source>
        <comment>figure</comment>
        <translation>Макс. ток</translation>
    </message>
    <message>
        <source>Max ESC temp</source>
        <comment>figure</comment>
        <translation>Макс. темп. ESC</translation>
    </message>
    <message>
        <source>Max motor temp</source>
        <comment>figure</comment>
        <translation>Макс. темп. мотора</translation>
    </message>
    <message>
        <source>Pack voltage</source>
        <comment>figure</comment>
        <translation>Напряжение батареи</translation>
    </message>
    <message>
        <source>Free speed at full charge</source>
        <comment>figure</comment>
        <translation>Обороты без нагрузки при полном заряде</translation>
    </message>
    <message>
        <source>Tip speed at the RPM limit</source>
        <comment>figure</comment>
        <translation>Скорость конца лопасти на пределе оборотов</translation>
    </message>
    <message>
        <source>Disc area</source>
        <comment>figure</comment>
        <translation>Площадь диска винта</translation>
    </message>
    <message>
        <source>Needs RPM at two or more throttle points</source>
        <comment>figure note</comment>
        <translation>Нужны обороты хотя бы в двух точках газа</translation>
    </message>
    <message>
        <source>Where the fitted line crosses zero volts</source>
        <comment>figure note</comment>
        <translation>Где расчётная прямая пересекает ноль вольт</translation>
    </message>
    <message>
        <source>Needs voltage sag across a spread of current</source>
        <comment>figure note</comment>
        <translation>Нужна просадка напряжения при разном токе</translation>
    </message>
    <message>
        <source>The fitted line at zero current</source>
        <comment>figure note</comment>
        <translation>Расчётная прямая при нулевом токе</translation>
    </message>
    <message>
        <source>Burnt inside the pack, not by the motor</source>
        <comment>figure note</comment>
        <translation>Сгорает в самой батарее, а не в моторе</translation>
    </message>
    <message>
        <source>Needs thrust and power together</source>
        <comment>figure note</comment>
        <translation>Нужны тяга и мощность в одних отсчётах</translation>
    </message>
    <message>
        <source>At %1 % throttle</source>
        <comment>figure note; %1 is a throttle</comment>
        <translation>На газе %1 %</translation>
    </message>
    <message>
        <source>%1 % throttle, %2 g</source>
        <comment>figure note; a throttle and a thrust</comment>
        <translation>Газ %1 %, %2 г</translation>
    </message>
    <message>
        <source>Drawing %1 W</source>
        <comment>figure note; %1 is a power</comment>
        <translation>Потребляет %1 Вт</translation>
    </message>
    <message>
        <source>Needs thrust through the step</source>
        <comment>figure note</comment>
        <translation>Нужна тяга на протяжении ступени</translation>
    </message>
    <message>
        <source>To 90 % of %1 g</source>
        <comment>figure note; %1 is the settled thrust</comment>
        <translation>До 90 % от %1 г</translation>
    </message>
    <message>
        <source>Peak %1 g</source>
        <comment>figure note; %1 is a thrust</comment>
        <translation>Пик %1 г</translation>
    </message>
    <message>
        <source>Needs thrust across the run</source>
        <comment>figure note</comment>
        <translation>Нужна тяга на протяжении всего прогона</translation>
    </message>
    <message>
        <source>End of run against its start</source>
        <comment>figure note</comment>
        <translation>Конец прогона относительно начала</translation>
    </message>
    <message>
        <source>End of run against its start — fading</source>
        <comment>figure note</comment>
        <translation>Конец прогона относительно начала — тяга падает</translation>
    </message>
    <message>
        <source>Down to %1 V</source>
        <comment>figure note; %1 is a voltage</comment>
        <translation>Снизилось до %1 В</translation>
    </message>
    <message>
        <source>Needs ESC temperature over time</source>
        <comment>figure note</comment>
        <translation>Нужна температура ESC в течение прогона</translation>
    </message>
    <message>
        <source>Needs a load cell reading</source>
        <comment>figure note</comment>
        <translation>Нужны показания тензодатчика</translation>
    </message>
    <message>
        <source>Started at %1 °C</source>
        <comment>figure note; %1 is a temperature</comment>
        <translation>В начале %1 °C</translation>
    </message>
    <message>
        <source>R² %1 over %2 samples</source>
        <comment>figure note; fit quality, sample count</comment>
        <translation>R² %1, отсчётов: %2</translation>
    </message>
    <message>
        <source>R² %1 over %2 samples — scattered, treat as a hint</source>
        <comment>figure note; fit quality, sample count</comment>
        <translation>R² %1, отсчётов: %2 — большой разброс, считайте оценкой</translation>
    </message>
    <message>
        <source>%1S · %2 V full</source>
        <comment>figure note; cell count, full-charge voltage</comment>
        <translation>%1S · %2 В при полном заряде</translation>
    </message>
    <message>
        <source>Set the motor KV to estimate it</source>
        <comment>figure note</comment>
        <translation>Укажите KV мотора, чтобы оценить</translation>
    </message>
    <message>
        <source>Set the cell count to estimate it</source>
        <comment>figure note</comment>
        <translation>Укажите число банок, чтобы оценить</translation>
    </message>
    <message>
        <source>0S · the bench does not check the voltage</source>
        <comment>figure note</comment>
        <translation>0S · стенд не проверяет напряжение</translation>
    </message>
    <message>
        <source>%1 KV × %2 V, unloaded</source>
        <comment>figure note; motor KV, pack voltage</comment>
        <translation>%1 KV × %2 В, без нагрузки</translation>
    </message>
    <message>
        <source>Mach %1</source>
        <comment>figure note; a Mach number</comment>
        <translation>%1 Маха</translation>
    </message>
    <message>
        <source>%1×%2, %3 blades</source>
        <comment>figure note; diameter, pitch, blade count</comment>
        <translation>%1×%2, лопастей: %3</translation>
    </message>
    <message>
        <source>Runs the test programs of a Corvane motor test bench from scripts, keeps their reports, exports and compares them.</source>
        <comment>command line help</comment>
        <translation>Запускает программы испытаний стенда Corvane из сценариев, сохраняет их отчёты, экспортирует и сравнивает их.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <comment>command line help</comment>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Options:</source>
        <comment>command line help</comment>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Options of every command:</source>
        <comment>command line help</comment>
        <translation>Параметры всех команд:</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <comment>command line help</comment>
        <translation>Коды завершения:</translation>
    </message>
    <message>
        <source>Programs:</source>
        <comment>command line help</comment>
        <translation>Программы:</translation>
    </message>
    <message>
        <source>&quot;corvane COMMAND --help&quot; explains a command and its options.</source>
        <comment>command line help</comment>
        <translation>«corvane КОМАНДА --help» описывает команду и её параметры.</translation>
    </message>
    <message>
        <source>List the benches and other devices on the air, with signal strength.</source>
        <comment>command line help</comment>
        <translation>Показать стенды и другие устройства в эфире с уровнем сигнала.</translation>
    </message>
    <message>
        <source>Run a test program on a bench and keep its report: connect, select the profile, arm, run, disarm.</source>
        <comment>command line help</comment>
        <translation>Выполнить программу испытаний на стенде и сохранить отчёт: подключиться, выбрать профиль, взвести, выполнить, снять со взвода.</translation>
    </message>
    <message>
        <source>List the stored runs, newest first.</source>
        <comment>command line help</comment>
        <translation>Показать сохранённые испытания, сначала новые.</translation>
    </message>
    <message>
        <source>Show the figures and settings of one run.</source>
        <comment>command line help</comment>
        <translation>Показать показатели и настройки одного испытания.</translation>
    </message>
    <message>
        <source>Write the PDF report and/or the CSV table of one run.</source>
        <comment>command line help</comment>
        <translation>Записать PDF-отчёт и/или таблицу CSV одного испытания.</translation>
    </message>
    <message>
        <source>Without --arm nothing is connected and nothing spins: the command says what it would run and stops. With --arm it finds the bench, connects, selects the profile, arms, runs the program to its end, sets the throttle to idle, disarms and keeps the report. Ctrl+C or SIGTERM stops the program, disarms and keeps what was recorded; a second one ends the process at once. REPORT of the other commands is a file path or the start of a report&apos;s name.</source>
        <comment>command line help</comment>
        <translation>Без --arm ничего не подключается и ничего не вращается: команда сообщает, что бы она выполнила, и завершается. С --arm она находит стенд, подключается, выбирает профиль, взводит мотор, выполняет программу до конца, переводит газ на холостой ход, снимает со взвода и сохраняет отчёт. Ctrl+C или SIGTERM останавливают программу, снимают мотор со взвода и сохраняют записанное; повторный сигнал сразу завершает процесс. REPORT в других командах — путь к файлу или начало имени отчёта.</translation>
    </message>
    <message>
        <source>the virtual bench on a simulated radio, in real time</source>
        <comment>command line option</comment>
        <translation>виртуальный стенд в имитируемом радиоэфире, в реальном времени</translation>
    </message>
    <message>
        <source>the virtual bench on a clock that runs as fast as the computer allows (implies --virtual): an hour&apos;s program takes seconds</source>
        <comment>command line option</comment>
        <translation>виртуальный стенд на часах, идущих так быстро, как позволяет компьютер (включает --virtual): часовая программа занимает секунды</translation>
    </message>
    <message>
        <source>the reports folder (default: %1)</source>
        <comment>command line option</comment>
        <translation>папка отчётов (по умолчанию: %1)</translation>
    </message>
    <message>
        <source>the language of the output (default: the stored choice, else the system&apos;s)</source>
        <comment>command line option</comment>
        <translation>язык вывода (по умолчанию: сохранённый выбор, иначе язык системы)</translation>
    </message>
    <message>
        <source>the session log on standard error as it happens</source>
        <comment>command line option</comment>
        <translation>журнал сеанса в стандартный поток ошибок по мере событий</translation>
    </message>
    <message>
        <source>explain the command</source>
        <comment>command line option</comment>
        <translation>описать команду</translation>
    </message>
    <message>
        <source>how long to listen (default: 5)</source>
        <comment>command line option</comment>
        <translation>сколько секунд слушать эфир (по умолчанию: 5)</translation>
    </message>
    <message>
        <source>the bench by its name or address (default: the only bench on the air)</source>
        <comment>command line option</comment>
        <translation>стенд по имени или адресу (по умолчанию: единственный стенд в эфире)</translation>
    </message>
    <message>
        <source>the bench&apos;s motor profile to run with (default: its active one)</source>
        <comment>command line option</comment>
        <translation>профиль мотора на стенде (по умолчанию: активный)</translation>
    </message>
    <message>
        <source>a program setting, checked before anything is connected; repeatable</source>
        <comment>command line option</comment>
        <translation>настройка программы, проверяется до любого подключения; можно повторять</translation>
    </message>
    <message>
        <source>the test name kept with the report</source>
        <comment>command line option</comment>
        <translation>название испытания, сохраняемое в отчёте</translation>
    </message>
    <message>
        <source>really run: connect, arm and spin the motor</source>
        <comment>command line option</comment>
        <translation>выполнить на деле: подключиться, взвести и вращать мотор</translation>
    </message>
    <message>
        <source>also write the PDF report beside the stored report</source>
        <comment>command line option</comment>
        <translation>также записать PDF-отчёт рядом с сохранённым отчётом</translation>
    </message>
    <message>
        <source>write the PDF report to FILE</source>
        <comment>command line option</comment>
        <translation>записать PDF-отчёт в FILE</translation>
    </message>
    <message>
        <source>write the CSV table to FILE</source>
        <comment>command line option</comment>
        <translation>записать таблицу CSV в FILE</translation>
    </message>
    <message>
        <source>done; for run, the program ran to its end</source>
        <comment>command line exit</comment>
        <translation>выполнено; для run — программа дошла до конца</translation>
    </message>
    <message>
        <source>bad usage; nothing was touched</source>
        <comment>command line exit</comment>
        <translation>неверный вызов; ничего не изменено</translation>
    </message>
    <message>
        <source>a safety limit cut the program</source>
        <comment>command line exit</comment>
        <translation>программу прервал предел безопасности</translation>
    </message>
    <message>
        <source>the bench refused a command (a throttle of the program, the disarm) or reported a fault, or nothing was measured</source>
        <comment>command line exit</comment>
        <translation>стенд отклонил команду (газ программы, снятие со взвода) или сообщил о неисправности, либо ничего не было измерено</translation>
    </message>
    <message>
        <source>the link failed: no bench found, no connection or a dropped link</source>
        <comment>command line exit</comment>
        <translation>сбой связи: стенд не найден, нет подключения или связь потеряна</translation>
    </message>
    <message>
        <source>interrupted by Ctrl+C or SIGTERM</source>
        <comment>command line exit</comment>
        <translation>прервано по Ctrl+C или SIGTERM</translation>
    </message>
    <message>
        <source>No command given.</source>
        <comment>command line error</comment>
        <translation>Команда не указана.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <comment>command line error</comment>
        <translation>Неизвестная команда «%1».</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <comment>command line error</comment>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Option %1 needs a value.</source>
        <comment>command line error</comment>
        <translation>Параметру %1 нужно значение.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value this option takes.</source>
        <comment>command line error</comment>
        <translation>«%1» — недопустимое значение для этого параметра.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <comment>command line error</comment>
        <translation>Не указан %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <comment>command line error</comment>
        <translation>Лишний аргумент «%1».</translation>
    </message>
    <message>
        <source>Unknown program &quot;%1&quot;.</source>
        <comment>command line error</comment>
        <translation>Неизвестная программа «%1».</translation>
    </message>
    <message>
        <source>Nothing to write: give %1 FILE, --csv FILE or both.</source>
        <comment>command line error</comment>
        <translation>Нечего записывать: укажите %1 FILE, --csv FILE или оба.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not KEY=VALUE.</source>
        <comment>command line error</comment>
        <translation>«%1» не в виде KEY=VALUE.</translation>
    </message>
    <message>
        <source>Benches:</source>
        <comment>command line scan</comment>
        <translation>Стенды:</translation>
    </message>
    <message>
        <source>Other devices:</source>
        <comment>command line scan</comment>
        <translation>Другие устройства:</translation>
    </message>
    <message>
        <source>none</source>
        <comment>command line scan</comment>
        <translation>нет</translation>
    </message>
    <message>
        <source>(no name)</source>
        <comment>command line scan</comment>
        <translation>(без имени)</translation>
    </message>
    <message>
        <source>Nothing was connected. Add --arm to run it.</source>
        <comment>command line run</comment>
        <translation>Ничего не подключалось. Добавьте --arm, чтобы выполнить.</translation>
    </message>
    <message>
        <source>the bench&apos;s active profile</source>
        <comment>command line run</comment>
        <translation>активный профиль стенда</translation>
    </message>
    <message>
        <source>the only bench on the air</source>
        <comment>command line run</comment>
        <translation>единственный стенд в эфире</translation>
    </message>
    <message>
        <source>Looking for benches…</source>
        <comment>command line run</comment>
        <translation>Поиск стендов…</translation>
    </message>
    <message>
        <source>No bench is on the air.</source>
        <comment>command line run</comment>
        <translation>В эфире нет стендов.</translation>
    </message>
    <message>
        <source>Armed.</source>
        <comment>command line run</comment>
        <translation>Взведён.</translation>
    </message>
    <message>
        <source>Stopping: the program ends and the motor is disarmed…</source>
        <comment>command line run</comment>
        <translation>Остановка: программа завершается, мотор снимается со взвода…</translation>
    </message>
    <message>
        <source>The link to the bench was lost.</source>
        <comment>command line run</comment>
        <translation>Связь со стендом потеряна.</translation>
    </message>
    <message>
        <source>The bench reports a fault.</source>
        <comment>command line run</comment>
        <translation>Стенд сообщает о неисправности.</translation>
    </message>
    <message>
        <source>The bench did not arm the motor.</source>
        <comment>command line run</comment>
        <translation>Стенд не взвёл мотор.</translation>
    </message>
    <message>
        <source>The bench put the motor down.</source>
        <comment>command line run</comment>
        <translation>Стенд сам остановил мотор.</translation>
    </message>
    <message>
        <source>The program ran to its end.</source>
        <comment>command line run</comment>
        <translation>Программа выполнена до конца.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <comment>command line run</comment>
        <translation>Прервано.</translation>
    </message>
    <message>
        <source>Disarmed.</source>
        <comment>command line run</comment>
        <translation>Снят со взвода.</translation>
    </message>
    <message>
        <source>The bench did not confirm the disarm: check the motor.</source>
        <comment>command line run</comment>
        <translation>Стенд не подтвердил снятие со взвода: проверьте мотор.</translation>
    </message>
    <message>
        <source>Nothing was recorded, so no report was kept.</source>
        <comment>command line run</comment>
        <translation>Ничего не записано, поэтому отчёт не сохранён.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <comment>command line</comment>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of %2. Its settings: %3.</source>
        <comment>command line error</comment>
        <translation>«%1» — не настройка программы %2. Её настройки: %3.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>command line error: label, what was typed, the verdict</comment>
        <translation>%1 («%2»): %3</translation>
    </message>
    <message>
        <source>Several benches are on the air: %1. Pick one with --bench.</source>
        <comment>command line error</comment>
        <translation>В эфире несколько стендов: %1. Выберите один через --bench.</translation>
    </message>
    <message>
        <source>No bench &quot;%1&quot; is on the air. Benches seen: %2.</source>
        <comment>command line run</comment>
        <translation>Стенда «%1» нет в эфире. Замечены стенды: %2.</translation>
    </message>
    <message>
        <source>The bench has no profile &quot;%1&quot;. Its profiles: %2.</source>
        <comment>command line error</comment>
        <translation>На стенде нет профиля «%1». Его профили: %2.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <comment>command line run</comment>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <source>Could not connect: %1</source>
        <comment>command line run</comment>
        <translation>Не удалось подключиться: %1</translation>
    </message>
    <message>
        <source>The bench refused: %1</source>
        <comment>command line run</comment>
        <translation>Стенд отказал: %1</translation>
    </message>
    <message>
        <source>Would run %1 on %2 with %3.</source>
        <comment>command line run: program, bench, profile</comment>
        <translation>Будет выполнено: %1 на стенде %2, профиль: %3.</translation>
    </message>
    <message>
        <source>Running %1 on %2 with %3, about %4.</source>
        <comment>command line run: program, bench, profile, duration</comment>
        <translation>Выполняется %1 на стенде %2, профиль %3, около %4.</translation>
    </message>
    <message>
        <source>Test name: %1</source>
        <comment>command line run</comment>
        <translation>Название испытания: %1</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <comment>command line run</comment>
        <translation>Отчёт: %1</translation>
    </message>
    <message>
        <source>PDF: %1</source>
        <comment>command line run</comment>
        <translation>PDF-файл: %1</translation>
    </message>
    <message>
        <source>%1 past its limit</source>
        <comment>command line progress</comment>
        <translation>%1 за пределом</translation>
    </message>
    <message>
        <source>Report</source>
        <comment>command line: column of report file names</comment>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>command line</comment>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>command line</comment>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>command line: the test name</comment>
        <translation>Испытание</translation>
    </message>
    <message>
        <source>Started</source>
        <comment>command line</comment>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Headline</source>
        <comment>command line: the run&apos;s main figure</comment>
        <translation>Главный итог</translation>
    </message>
    <message>
        <source>interrupted</source>
        <comment>command line: a run recovered after a crash</comment>
        <translation>прерван</translation>
    </message>
    <message>
        <source>File</source>
        <comment>command line</comment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Samples</source>
        <comment>command line</comment>
        <translation>Замеры</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>command line: how the run ended</comment>
        <translation>Итог прогона</translation>
    </message>
    <message>
        <source>Ran to its end</source>
        <comment>command line: run status</comment>
        <translation>Выполнен до конца</translation>
    </message>
    <message>
        <source>Stopped before its end</source>
        <comment>command line: run status</comment>
        <translation>Остановлен до конца</translation>
    </message>
    <message>
        <source>Recovered after an interruption</source>
        <comment>command line: run status</comment>
        <translation>Восстановлен после прерывания</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>command line: section</comment>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Figure</source>
        <comment>command line: column</comment>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>command line: column</comment>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Baseline</source>
        <comment>command line: the reference run of a comparison</comment>
        <translation>Базовый</translation>
    </message>
    <message>
        <source>Compared</source>
        <comment>command line: the run compared with the baseline</comment>
        <translation>Сравниваемый</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>command line: column</comment>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Verdict</source>
        <comment>command line: column</comment>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Settings that differ</source>
        <comment>command line: section</comment>
        <translation>Различающиеся параметры</translation>
    </message>
    <message>
        <source>Both runs were asked to do the same thing.</source>
        <comment>command line</comment>
        <translation>Оба прогона выполнялись с одинаковыми параметрами.</translation>
    </message>
    <message>
        <source>Neither run produced a figure to compare.</source>
        <comment>command line</comment>
        <translation>Ни один прогон не дал показателей для сравнения.</translation>
    </message>
    <message>
        <source>nothing moved much</source>
        <comment>command line: comparison summary</comment>
        <translation>заметных изменений нет</translation>
    </message>
    <message>
        <source>better</source>
        <comment>command line: verdict</comment>
        <translation>лучше</translation>
    </message>
    <message>
        <source>worse</source>
        <comment>command line: verdict</comment>
        <translation>хуже</translation>
    </message>
    <message>
        <source>moved</source>
        <comment>command line: verdict of a figure without a better direction</comment>
        <translation>изменилось</translation>
    </message>
    <message>
        <source>unchanged</source>
        <comment>command line: verdict</comment>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>no reading</source>
        <comment>command line: verdict when a run lacks the figure</comment>
        <translation>нет данных</translation>
    </message>
    <message>
        <source>%1 better, %2 worse</source>
        <comment>command line: counts of figures in a comparison</comment>
        <translation>лучше: %1, хуже: %2</translation>
    </message>
    <message>
        <source>Motor KV</source>
        <comment>profile field</comment>
        <translation>KV мотора</translation>
    </message>
    <message>
        <source>Motor poles</source>
        <comment>profile field</comment>
        <translation>Полюсов мотора</translation>
    </message>
    <message>
        <source>Diameter</source>
        <comment>profile field</comment>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Pitch</source>
        <comment>profile field</comment>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Blades</source>
        <comment>profile field</comment>
        <translation>Лопастей</translation>
    </message>
    <message>
        <source>Cells in series</source>
        <comment>profile field</comment>
        <translation>Банок последовательно</translation>
    </message>
    <message>
        <source>Arm throttle</source>
        <comment>profile field</comment>
        <translation>Газ при взведении</translation>
    </message>
    <message>
        <source>Max RPM</source>
        <comment>profile field</comment>
        <translation>Макс. обороты</translation>
    </message>
    <message>
        <source>Max current</source>
        <comment>profile field</comment>
        <translation>Макс. ток</translation>
    </message>
    <message>
        <source>Max thrust</source>
        <comment>profile field</comment>
        <translation>Макс. тяга</translation>
    </message>
    <message>
        <source>Max ESC temp</source>
        <comment>profile field</comment>
        <translation>Макс. темп. регулятора</translation>
    </message>
    <message>
        <source>Max motor temp</source>
        <comment>profile field</comment>
        <translation>Макс. темп. мотора</translation>
    </message>
    <message>
        <source>Sampling period</source>
        <comment>profile field</comment>
        <translation>Период замеров</translation>
    </message>
    <message>
        <source>rpm/V</source>
        <comment>unit: motor KV</comment>
        <translation>об/мин/В</translation>
    </message>
    <message>
        <source>in</source>
        <comment>unit: inches</comment>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>raw</source>
        <comment>unit: raw throttle units</comment>
        <translation>ед.</translation>
    </message>
    <message>
        <source>ms</source>
        <comment>unit: milliseconds</comment>
        <translation>мс</translation>
    </message>
    <message>
        <source>No reports are stored in %1.</source>
        <comment>command line</comment>
        <translation>В %1 нет сохранённых отчётов.</translation>
    </message>
    <message>
        <source>No report is called or starts with &quot;%1&quot;; give a path to a report file or one of: %2</source>
        <comment>command line: %2 lists the stored report names</comment>
        <translation>Нет отчёта с названием, равным «%1» или начинающимся с него; укажите путь к файлу отчёта или один из: %2</translation>
    </message>
    <message>
        <source>No report is called or starts with &quot;%1&quot;: %2 holds none; give a path to a report file</source>
        <comment>command line</comment>
        <translation>Нет отчёта с названием, равным «%1» или начинающимся с него: в %2 отчётов нет; укажите путь к файлу отчёта</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be any of several reports; give more of the name: %2</source>
        <comment>command line: %2 lists the matching report names</comment>
        <translation>«%1» подходит к нескольким отчётам; укажите название полнее: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <comment>command line</comment>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a report file</source>
        <comment>command line</comment>
        <translation>%1 — не файл отчёта</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <comment>command line</comment>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>The reports folder %1 cannot be opened</source>
        <comment>command line</comment>
        <translation>Не удаётся открыть папку отчётов %1</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <comment>command line: an exported file</comment>
        <translation>Записан файл %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>command line progress: elapsed, expected</comment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Unnamed device</source>
        <translation>Безымянное устройство</translation>
    </message>
    <message>
        <source>now</source>
        <comment>a device last heard under two seconds ago</comment>
        <translation>сейчас</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 с назад</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 мин назад</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <comment>link status</comment>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>link status</comment>
        <translation>Подключено к %1</translation>
    </message>
    <message>
        <source>Connection failed: %1</source>
        <comment>link status</comment>
        <translation>Не удалось подключиться: %1</translation>
    </message>
    <message>
        <source>Device disconnected.</source>
        <comment>link status</comment>
        <translation>Стенд отключён.</translation>
    </message>
    <message>
        <source>Setting device ID to %1… Reconnect to see the new name.</source>
        <comment>link status</comment>
        <translation>Устанавливается номер устройства %1… Подключитесь заново, чтобы увидеть новое имя.</translation>
    </message>
    <message>
        <source>Bluetooth ready. Click a bench in the list to connect.</source>
        <comment>link status</comment>
        <translation>Bluetooth готов. Щёлкните стенд в списке, чтобы подключиться.</translation>
    </message>
    <message>
        <source>Not connected</source>
        <comment>operator error</comment>
        <translation>Стенд не подключён</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <comment>operator error</comment>
        <translation>Связь со стендом прервана</translation>
    </message>
    <message>
        <source>Bench did not answer within 30s</source>
        <comment>operator error</comment>
        <translation>Стенд не ответил за 30 с</translation>
    </message>
    <message>
        <source>Link error: %1</source>
        <comment>operator error</comment>
        <translation>Ошибка связи: %1</translation>
    </message>
    <message>
        <source>The bench refused: %1</source>
        <comment>operator error</comment>
        <translation>Стенд отказал: %1</translation>
    </message>
    <message>
        <source>Not accepted: %1</source>
        <comment>operator error</comment>
        <translation>Значение не принято: %1</translation>
    </message>
    <message>
        <source>Firmware update failed: %1</source>
        <comment>operator error</comment>
        <translation>Обновление прошивки не удалось: %1</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <comment>operator error</comment>
        <translation>Ошибка файла: %1</translation>
    </message>
    <message>
        <source>Something went wrong: %1</source>
        <comment>operator error</comment>
        <translation>Что-то пошло не так: %1</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>close a notice or a dock line</comment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>a program that ran to its end</comment>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>The program ran to the end of its schedule</source>
        <translation>Программа выполнена до конца плана</translation>
    </message>
    <message>
        <source>Corvane</source>
        <comment>product name</comment>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>The bench is working. Stop it before leaving for this.</source>
        <translation>Стенд в работе. Остановите его, прежде чем переходить сюда.</translation>
    </message>
    <message>
        <source>The bench is reporting a fault. Sort it out on the Connection tab first.</source>
        <translation>Стенд сообщает о неисправности. Сначала разберитесь с ней на вкладке «Подключение».</translation>
    </message>
    <message>
        <source>The ESC is bridged to the USB-C port. Turn the passthrough off on the Connection tab.</source>
        <translation>ESC подключён напрямую к порту USB-C. Выключите сквозной режим на вкладке «Подключение».</translation>
    </message>
    <message>
        <source>Manager init</source>
        <comment>bench subsystem</comment>
        <translation>Инициализация менеджера</translation>
    </message>
    <message>
        <source>BLE server</source>
        <comment>bench subsystem</comment>
        <translation>BLE-сервер</translation>
    </message>
    <message>
        <source>BLE service</source>
        <comment>bench subsystem</comment>
        <translation>BLE-сервис</translation>
    </message>
    <message>
        <source>TX queue</source>
        <comment>bench subsystem</comment>
        <translation>Очередь TX</translation>
    </message>
    <message>
        <source>RX queue</source>
        <comment>bench subsystem</comment>
        <translation>Очередь RX</translation>
    </message>
    <message>
        <source>Client link</source>
        <comment>bench subsystem</comment>
        <translation>Связь с клиентом</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <comment>bench subsystem</comment>
        <translation>Анализатор</translation>
    </message>
    <message>
        <source>RX task</source>
        <comment>bench subsystem</comment>
        <translation>Задача RX</translation>
    </message>
    <message>
        <source>TX task</source>
        <comment>bench subsystem</comment>
        <translation>Задача TX</translation>
    </message>
    <message>
        <source>DShot output</source>
        <comment>bench subsystem</comment>
        <translation>Выход DShot</translation>
    </message>
    <message>
        <source>KISS telemetry</source>
        <comment>bench subsystem</comment>
        <translation>Телеметрия KISS</translation>
    </message>
    <message>
        <source>Load cell</source>
        <comment>bench subsystem</comment>
        <translation>Тензодатчик</translation>
    </message>
    <message>
        <source>Temperature probe</source>
        <comment>bench subsystem</comment>
        <translation>Датчик температуры</translation>
    </message>
    <message>
        <source>DShot task</source>
        <comment>bench subsystem</comment>
        <translation>Задача DShot</translation>
    </message>
    <message>
        <source>Telemetry task</source>
        <comment>bench subsystem</comment>
        <translation>Задача телеметрии</translation>
    </message>
    <message>
        <source>Sensor task</source>
        <comment>bench subsystem</comment>
        <translation>Задача датчиков</translation>
    </message>
    <message>
        <source>DShot sending</source>
        <comment>bench operation</comment>
        <translation>Отправка DShot</translation>
    </message>
    <message>
        <source>Telemetry reads</source>
        <comment>bench operation</comment>
        <translation>Чтение телеметрии</translation>
    </message>
    <message>
        <source>Load cell tare</source>
        <comment>bench operation</comment>
        <translation>Тарирование тензодатчика</translation>
    </message>
    <message>
        <source>Load cell reads</source>
        <comment>bench operation</comment>
        <translation>Чтение тензодатчика</translation>
    </message>
    <message>
        <source>Temperature reads</source>
        <comment>bench operation</comment>
        <translation>Чтение температуры</translation>
    </message>
    <message>
        <source>Profile load</source>
        <comment>bench start-up step</comment>
        <translation>Загрузка профиля</translation>
    </message>
    <message>
        <source>Bench health unknown</source>
        <translation>Состояние стенда неизвестно</translation>
    </message>
    <message>
        <source>Bench reporting a fault</source>
        <translation>Стенд сообщает о неисправности</translation>
    </message>
    <message>
        <source>Bench raising a warning</source>
        <translation>Стенд выдаёт предупреждение</translation>
    </message>
    <message>
        <source>Bench healthy</source>
        <translation>Стенд исправен</translation>
    </message>
    <message>
        <source>%1 not reporting</source>
        <translation>Не отвечают: %1</translation>
    </message>
    <message>
        <source>All %1 subsystems reporting</source>
        <translation>Все подсистемы на связи: %1</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <comment>button opening the diagnostics page</comment>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <comment>page title</comment>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>No bench connected</source>
        <translation>Стенд не подключён</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>leaves a page</comment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Every subsystem the bench reports on, and the two status words behind them</source>
        <translation>Все подсистемы, о которых сообщает стенд, и два слова состояния, из которых это следует</translation>
    </message>
    <message>
        <source>BLE manager</source>
        <translation>BLE-менеджер</translation>
    </message>
    <message>
        <source>The link and the firmware&apos;s own tasks</source>
        <translation>Связь и собственные задачи прошивки</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <comment>diagnostics card</comment>
        <translation>Анализатор</translation>
    </message>
    <message>
        <source>The hardware on the bench, and what it last managed to do</source>
        <translation>Оборудование стенда и то, что ему удалось сделать в последний раз</translation>
    </message>
    <message>
        <source>Warnings</source>
        <comment>diagnostics card</comment>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>Status words</source>
        <translation>Слова состояния</translation>
    </message>
    <message>
        <source>This bench does not report a self-test. Its readings still arrive; there is simply nothing to check them against.</source>
        <translation>Этот стенд не сообщает результатов самопроверки. Показания по-прежнему приходят — просто сверить их не с чем.</translation>
    </message>
    <message>
        <source>A firmware update is being written. Leave the bench alone until it reboots.</source>
        <translation>Идёт запись обновления прошивки. Не трогайте стенд, пока он не перезагрузится.</translation>
    </message>
    <message>
        <source>The ESC is bridged to the bench&apos;s USB-C port, so the analyzer is off on purpose.</source>
        <translation>Регулятор подключён напрямую к порту USB-C стенда, поэтому анализатор намеренно отключён.</translation>
    </message>
    <message>
        <source>The analyzer has not started, so the bench reports nothing about the motor yet.</source>
        <translation>Анализатор не запущен, поэтому стенд пока ничего не сообщает о моторе.</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>diagnostics group</comment>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Whether the bench has a profile selected. None is a bench waiting to be given one, not a fault — but nothing can be armed until it has one.</source>
        <translation>Выбран ли на стенде профиль. Отсутствие профиля — не неисправность, стенд просто ждёт его, но пока профиля нет, взвести мотор нельзя.</translation>
    </message>
    <message>
        <source>Profile selected</source>
        <translation>Профиль выбран</translation>
    </message>
    <message>
        <source>No profile selected</source>
        <translation>Профиль не выбран</translation>
    </message>
    <message>
        <source>Start-up</source>
        <comment>diagnostics group</comment>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Start-up runs in order, and the first block that refuses stops it — so what is shown is where it stopped, not five separate verdicts.</source>
        <translation>Запуск идёт по порядку, и первый отказавший блок его останавливает — поэтому здесь видно, где он остановился, а не пять отдельных вердиктов.</translation>
    </message>
    <message>
        <source>Start-up complete</source>
        <translation>Запуск завершён</translation>
    </message>
    <message>
        <source>Tasks</source>
        <comment>diagnostics group</comment>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Last operations</source>
        <comment>diagnostics group</comment>
        <translation>Последние операции</translation>
    </message>
    <message>
        <source>Whether the last read, send or tare went through. These come and go in normal use — an untared bench is not a broken one.</source>
        <translation>Прошли ли последнее чтение, отправка и тарирование. В обычной работе эти флаги появляются и пропадают — нетарированный стенд не значит неисправный.</translation>
    </message>
    <message>
        <source>Start-up stopped here. The steps above it went through; the ones below were never attempted, and neither were the tasks and readings that follow them.</source>
        <translation>Запуск остановился здесь. Шаги выше прошли; шаги ниже не выполнялись, как и следующие за ними задачи и измерения.</translation>
    </message>
    <message>
        <source>The bench is raising none.</source>
        <translation>Стенд не выдаёт ни одного.</translation>
    </message>
    <message>
        <source>Manager 0x%1 · Analyzer 0x%2</source>
        <translation>Менеджер 0x%1 · Анализатор 0x%2</translation>
    </message>
    <message>
        <source>Filter messages…</source>
        <translation>Фильтр сообщений…</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Очистить фильтр</translation>
    </message>
    <message>
        <source>Auto-scroll on</source>
        <translation>Автопрокрутка включена</translation>
    </message>
    <message>
        <source>Auto-scroll paused</source>
        <translation>Автопрокрутка приостановлена</translation>
    </message>
    <message>
        <source>Export visible lines</source>
        <translation>Экспортировать видимые строки</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Очистить журнал</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>log level chip</comment>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Warn</source>
        <comment>log level chip</comment>
        <translation>Предупр.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>log level chip</comment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>RX</source>
        <comment>log level chip: frames received</comment>
        <translation>RX</translation>
    </message>
    <message>
        <source>TX</source>
        <comment>log level chip: frames sent</comment>
        <translation>TX</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Nothing matches the filter</source>
        <translation>Под фильтр ничего не подходит</translation>
    </message>
    <message>
        <source>Clear the search box or re-enable a level to see the %1 entries already recorded.</source>
        <translation>Очистите строку поиска или снова включите уровень, чтобы увидеть уже записанные строки: %1.</translation>
    </message>
    <message>
        <source>Nothing logged yet</source>
        <translation>Журнал пока пуст</translation>
    </message>
    <message>
        <source>Every frame the app and the bench exchange lands here — connect a bench to start the trace.</source>
        <translation>Сюда попадает каждый кадр, которым обмениваются приложение и стенд, — подключите стенд, чтобы начать запись.</translation>
    </message>
    <message>
        <source>Export the log</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Log saved to %1</source>
        <translation>Журнал сохранён: %1</translation>
    </message>
    <message>
        <source>The log could not be saved: %1</source>
        <translation>Не удалось сохранить журнал: %1</translation>
    </message>
    <message>
        <source>Stopping the motor before closing…</source>
        <translation>Остановка мотора перед закрытием…</translation>
    </message>
    <message>
        <source>Disconnect now?</source>
        <translation>Отключиться сейчас?</translation>
    </message>
    <message>
        <source>The motor is armed. Disconnecting leaves the bench running on its own — disarm first unless you mean it.</source>
        <translation>Мотор взведён. После отключения стенд останется работать сам по себе — сначала снимите мотор со взвода, если только вы не делаете это намеренно.</translation>
    </message>
    <message>
        <source>A test is running. Disconnecting stops it and keeps the samples taken so far as a report.</source>
        <translation>Идёт испытание. Отключение остановит его, а уже снятые отсчёты сохранятся в отчёте.</translation>
    </message>
    <message>
        <source>Stay connected</source>
        <translation>Остаться на связи</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <comment>button: drop the link to the bench</comment>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>Arm with the checks bypassed?</source>
        <translation>Взвести в обход проверок?</translation>
    </message>
    <message>
        <source>Force arm skips the firmware&apos;s own safety checks. The bench will spin the motor even if it believes something is wrong.</source>
        <translation>Принудительный взвод пропускает собственные защитные проверки прошивки. Стенд будет вращать мотор, даже если считает, что что-то не так.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button: answer no to a question</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Force arm</source>
        <comment>button: arm with the checks bypassed</comment>
        <translation>Взвести принудительно</translation>
    </message>
    <message>
        <source>The bench is not answering</source>
        <translation>Стенд не отвечает</translation>
    </message>
    <message>
        <source>Three commands in a row have gone unanswered. Until it answers again nothing on screen can move: every control writes to the bench, and each write waits out its own deadline first.</source>
        <translation>Три команды подряд остались без ответа. Пока стенд снова не ответит, на экране ничего не сдвинется: каждый элемент управления пишет в стенд, и каждая запись сначала выжидает свой срок ответа.</translation>
    </message>
    <message>
        <source>Disconnecting ends the session and gives the interface back. If a motor is turning, the bench keeps turning it — stand it down at the bench.</source>
        <translation>Отключение завершит сеанс и вернёт управление интерфейсом. Если мотор вращается, стенд продолжит его вращать — остановите его на самом стенде.</translation>
    </message>
    <message>
        <source>Keep waiting</source>
        <translation>Ждать дальше</translation>
    </message>
    <message>
        <source>Motor armed</source>
        <comment>status dot</comment>
        <translation>Мотор взведён</translation>
    </message>
    <message>
        <source>Bench connected</source>
        <comment>status dot</comment>
        <translation>Стенд подключён</translation>
    </message>
    <message>
        <source>Not connected</source>
        <comment>status dot</comment>
        <translation>Стенд не подключён</translation>
    </message>
    <message>
        <source>Bench</source>
        <comment>status bar caption</comment>
        <translation>Стенд</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>status bar caption</comment>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>status bar caption</comment>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>status bar caption: the test&apos;s name</comment>
        <translation>Испытание</translation>
    </message>
    <message>
        <source>No bench</source>
        <comment>status bar: nothing connected</comment>
        <translation>Нет стенда</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <comment>status bar: a test with no name</comment>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Disconnect from %1</source>
        <comment>%1: the bench&apos;s name</comment>
        <translation>Отключиться от %1</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Отключение…</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Write a new image to the bench over the air</source>
        <translation>Запись нового образа в стенд по радиоканалу</translation>
    </message>
    <message>
        <source>No bench on the link. Connect to one first.</source>
        <translation>Стенд не подключён. Сначала подключитесь к нему.</translation>
    </message>
    <message>
        <source>The ESC is bridged to the USB-C port. Turn the passthrough off before updating the firmware.</source>
        <translation>ESC подключён напрямую к порту USB-C. Выключите сквозной режим перед обновлением прошивки.</translation>
    </message>
    <message>
        <source>A run is recording. Let it finish, or stop it first.</source>
        <translation>Идёт запись прогона. Дождитесь его окончания или сначала остановите его.</translation>
    </message>
    <message>
        <source>The motor is armed. Disarm before updating the firmware.</source>
        <translation>Мотор взведён. Снимите его с взвода перед обновлением прошивки.</translation>
    </message>
    <message>
        <source>The bench reboots into the new firmware when the update finishes, so the link drops at the end — that is the update working, not a fault.</source>
        <translation>По окончании обновления стенд перезагружается в новую прошивку, поэтому в конце связь обрывается — так обновление и работает, это не сбой.</translation>
    </message>
    <message>
        <source>Choose firmware file…</source>
        <translation>Выбрать файл прошивки…</translation>
    </message>
    <message>
        <source>Choosing…</source>
        <comment>button: the file picker is open</comment>
        <translation>Выбор файла…</translation>
    </message>
    <message>
        <source>Choose a firmware image</source>
        <translation>Выбор образа прошивки</translation>
    </message>
    <message>
        <source>Firmware image</source>
        <translation>Образ прошивки</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>percentage</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Opening the update</source>
        <translation>Начало обновления</translation>
    </message>
    <message>
        <source>Sending</source>
        <comment>firmware update stage</comment>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Finishing</source>
        <comment>firmware update stage</comment>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>bytes written of the image&apos;s size</comment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <comment>transfer rate</comment>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>time until the upload ends</comment>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>Keep the bench powered and in range until this finishes.</source>
        <translation>Не отключайте питание стенда и оставайтесь в зоне связи, пока запись не закончится.</translation>
    </message>
    <message>
        <source>Stop the update</source>
        <translation>Остановить обновление</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <comment>button: the update is being stopped</comment>
        <translation>Остановка…</translation>
    </message>
    <message>
        <source>%1 written. The bench is rebooting into the new firmware — connect to it again once it is back on the air.</source>
        <translation>Записано: %1. Стенд перезагружается в новую прошивку — подключитесь к нему снова, когда он вернётся в эфир.</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button: close a finished firmware update</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>The update stopped.</source>
        <translation>Обновление остановлено.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2. The bench does not flash an image it did not receive whole, so it is still running the firmware it had.</source>
        <translation>Остановлено после %1 из %2. Стенд не прошивает образ, полученный не целиком, поэтому на нём осталась прежняя прошивка.</translation>
    </message>
    <message>
        <source>Try again</source>
        <comment>button: choose a firmware file again</comment>
        <translation>Попробовать снова</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>button: put a failed update away</comment>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Could not read the file: %1</source>
        <translation>Не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>Файл %1 пуст.</translation>
    </message>
    <message>
        <source>Write new firmware?</source>
        <translation>Записать новую прошивку?</translation>
    </message>
    <message>
        <source>%1 — %2 will be written to the bench, which then reboots into it and drops the connection.</source>
        <translation>%1 — %2 будут записаны в стенд, после чего он перезагрузится в новую прошивку и разорвёт соединение.</translation>
    </message>
    <message>
        <source>Do not power the bench off or walk out of range while it is writing: an image that only half arrives leaves the bench needing a cable.</source>
        <translation>Не выключайте стенд и не выходите из зоны связи во время записи: если образ дойдёт лишь частично, стенд придётся восстанавливать по кабелю.</translation>
    </message>
    <message>
        <source>Write firmware</source>
        <translation>Записать прошивку</translation>
    </message>
    <message>
        <source>%1 B</source>
        <comment>size in bytes</comment>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <comment>size in kilobytes</comment>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>size in megabytes</comment>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>length of time</comment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <comment>length of time</comment>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>Device disconnected. The bench may or may not have taken device ID %1 — reconnect to see the name it advertises.</source>
        <comment>operator error: %1 is the new device number</comment>
        <translation>Устройство отключено. Стенд мог принять номер устройства %1, а мог и не успеть — подключитесь заново и посмотрите, под каким именем он виден.</translation>
    </message>
    <message>
        <source>The bench did not answer. It may or may not have taken device ID %1 — reconnect to see the name it advertises.</source>
        <comment>operator error: %1 is the new device number</comment>
        <translation>Стенд не ответил. Он мог принять номер устройства %1, а мог и не принять — подключитесь заново и посмотрите, под каким именем он виден.</translation>
    </message>
    <message>
        <source>virtual</source>
        <comment>status bar: the bench is the simulated one</comment>
        <translation>виртуальный</translation>
    </message>
    <message>
        <source>The virtual bench: a simulated motor on this computer. Its figures are not a real motor&apos;s.</source>
        <translation>Виртуальный стенд: модель мотора на этом компьютере. Его показания — не показания настоящего мотора.</translation>
    </message>
    <message>
        <source>Connect to a Bench</source>
        <translation>Подключение к стенду</translation>
    </message>
    <message>
        <source>The list is live — a bench leaves it when it stops advertising.</source>
        <translation>Список живой: стенд исчезает из него, когда перестаёт вещать.</translation>
    </message>
    <message>
        <source>Start the scan over</source>
        <translation>Начать поиск заново</translation>
    </message>
    <message>
        <source>Opening the link — service discovery takes a few seconds.</source>
        <translation>Открываем связь — поиск сервисов занимает несколько секунд.</translation>
    </message>
    <message>
        <source>Bluetooth is off on this machine.</source>
        <translation>Bluetooth на этом компьютере выключен.</translation>
    </message>
    <message>
        <source>This app is not allowed to use Bluetooth.</source>
        <translation>Приложению не разрешено пользоваться Bluetooth.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter on this machine.</source>
        <translation>На этом компьютере нет адаптера Bluetooth.</translation>
    </message>
    <message>
        <source>The adapter is restarting.</source>
        <translation>Адаптер перезапускается.</translation>
    </message>
    <message>
        <source>The scan is off.</source>
        <translation>Поиск выключен.</translation>
    </message>
    <message>
        <source>Listening — nothing on the air yet.</source>
        <translation>Слушаем — в эфире пока ничего нет.</translation>
    </message>
    <message>
        <source>Turn Bluetooth on</source>
        <translation>Включить Bluetooth</translation>
    </message>
    <message>
        <source>Use the virtual bench</source>
        <translation>Использовать виртуальный стенд</translation>
    </message>
    <message>
        <source>ADVERTISING THE BENCH SERVICE — CLICK ONE TO CONNECT</source>
        <translation>ВЕЩАЮТ СЕРВИС СТЕНДА — ЩЁЛКНИТЕ, ЧТОБЫ ПОДКЛЮЧИТЬСЯ</translation>
    </message>
    <message>
        <source>Show every device</source>
        <translation>Показать все устройства</translation>
    </message>
    <message>
        <source>Show every device (%1 more)</source>
        <comment>%1: devices not listed</comment>
        <translation>Показать все устройства (ещё %1)</translation>
    </message>
    <message>
        <source>Use when the bench is on the air without its service UUID</source>
        <translation>Если стенд в эфире, но не вещает UUID своего сервиса</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключаемся…</translation>
    </message>
    <message>
        <source>Not advertising a bench</source>
        <translation>Это не стенд</translation>
    </message>
    <message>
        <source>%1 has not advertised the bench service. A phone or tablet hosting the simulator appears in this list twice — once as itself and once as the bench — and only the entry marked as a bench carries it.</source>
        <comment>%1: the device&apos;s name</comment>
        <translation>%1 не вещает сервис стенда. Телефон или планшет с симулятором виден в этом списке дважды — как само устройство и как стенд, — и сервис есть только у записи, отмеченной как стенд.</translation>
    </message>
    <message>
        <source>Connecting anyway will most likely answer with the device&apos;s own Bluetooth profiles.</source>
        <translation>Если всё же подключиться, устройство, скорее всего, ответит своими собственными профилями Bluetooth.</translation>
    </message>
    <message>
        <source>Keep looking</source>
        <translation>Искать дальше</translation>
    </message>
    <message>
        <source>Connect anyway</source>
        <translation>Всё равно подключиться</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>notice; %1: the bench&apos;s name</comment>
        <translation>Подключено к %1</translation>
    </message>
    <message>
        <source>Connection failed: %1</source>
        <comment>notice; %1: the error</comment>
        <translation>Не удалось подключиться: %1</translation>
    </message>
    <message>
        <source>Connected</source>
        <comment>card title</comment>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <comment>button of the connected card</comment>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>Link Details</source>
        <translation>Сведения о связи</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>link details row</comment>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>link details row</comment>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>link details row</comment>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Signal</source>
        <comment>link details row</comment>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>%1 dBm</source>
        <comment>received signal strength</comment>
        <translation>%1 дБм</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Номер устройства</translation>
    </message>
    <message>
        <source>ID</source>
        <comment>the bench&apos;s device number field</comment>
        <translation>Номер</translation>
    </message>
    <message>
        <source>0–255</source>
        <comment>range hint of the device number field</comment>
        <translation>от 0 до 255</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>sets the bench&apos;s device number</comment>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Renaming reboots the bench and drops the connection.</source>
        <translation>При смене номера стенд перезагрузится и связь прервётся.</translation>
    </message>
    <message>
        <source>ID must be 0–255</source>
        <translation>Номер должен быть от 0 до 255</translation>
    </message>
    <message>
        <source>Change device ID?</source>
        <translation>Сменить номер устройства?</translation>
    </message>
    <message>
        <source>The bench will be renamed to ID %1, reboot and drop the connection.</source>
        <translation>Стенд получит номер %1, перезагрузится и разорвёт связь.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>device number question</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Set ID</source>
        <translation>Задать номер</translation>
    </message>
    <message>
        <source>Device ID set to %1. Reconnect to apply.</source>
        <translation>Номер устройства изменён на %1. Подключитесь заново, чтобы он вступил в силу.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <comment>%1: the error</comment>
        <translation>Не удалось: %1</translation>
    </message>
    <message>
        <source>Bench self-test</source>
        <translation>Самопроверка стенда</translation>
    </message>
    <message>
        <source>What the firmware reports about its own hardware</source>
        <translation>Что прошивка сообщает о собственном оборудовании</translation>
    </message>
    <message>
        <source>ESC passthrough</source>
        <translation>Сквозной режим ESC</translation>
    </message>
    <message>
        <source>Hand the ESC to a configurator on the bench&apos;s USB-C port</source>
        <translation>Передать ESC конфигуратору через порт USB-C стенда</translation>
    </message>
    <message>
        <source>The bench stops being an analyzer and becomes a USB-to-serial bridge, so the ESC can be set up from its own tool — AM32&apos;s configurator, say — over the bench&apos;s USB-C port. Nothing is measured while it is on, and the rest of the app is shut until you turn it off.</source>
        <translation>Стенд перестаёт быть анализатором и становится мостом USB–UART, чтобы ESC можно было настроить его собственной программой — например, конфигуратором AM32 — через порт USB-C стенда. Пока режим включён, ничего не измеряется, а остальная часть приложения закрыта до его выключения.</translation>
    </message>
    <message>
        <source>Turn passthrough on</source>
        <translation>Включить сквозной режим</translation>
    </message>
    <message>
        <source>Turning on…</source>
        <comment>ESC passthrough</comment>
        <translation>Включаем…</translation>
    </message>
    <message>
        <source>The ESC is bridged to the bench&apos;s USB-C port. The analyzer is off and no telemetry arrives. Turn the mode off — or disconnect, which turns it off too — to get the bench back.</source>
        <translation>ESC подключён напрямую к порту USB-C стенда. Анализатор выключен, телеметрия не приходит. Чтобы вернуть стенд, выключите режим — или отключитесь, это тоже его выключит.</translation>
    </message>
    <message>
        <source>Turn passthrough off</source>
        <translation>Выключить сквозной режим</translation>
    </message>
    <message>
        <source>Turning off…</source>
        <comment>ESC passthrough</comment>
        <translation>Выключаем…</translation>
    </message>
    <message>
        <source>An update is running. The bench takes one mode at a time — wait for it to finish.</source>
        <translation>Идёт обновление. Стенд работает в одном режиме за раз — дождитесь его окончания.</translation>
    </message>
    <message>
        <source>Stop the recording run first — handing the ESC over turns the analyzer off.</source>
        <translation>Сначала остановите запись прогона — передача ESC выключает анализатор.</translation>
    </message>
    <message>
        <source>Stand the motor down first — the analyzer goes off with the handover.</source>
        <translation>Сначала снимите мотор со взвода — при передаче анализатор выключается.</translation>
    </message>
    <message>
        <source>The bench would not switch the ESC passthrough: %1</source>
        <comment>%1: the error</comment>
        <translation>Стенд не переключил сквозной режим ESC: %1</translation>
    </message>
    <message>
        <source>History</source>
        <comment>benches connected before</comment>
        <translation>История</translation>
    </message>
    <message>
        <source>No devices connected yet.</source>
        <translation>Подключений ещё не было.</translation>
    </message>
    <message>
        <source>The bench did not report these readings in this run.</source>
        <comment>chart without data</comment>
        <translation>В этом испытании стенд не передавал эти показания.</translation>
    </message>
    <message>
        <source>Test chart</source>
        <comment>card title</comment>
        <translation>График испытания</translation>
    </message>
    <message>
        <source>Nothing recorded yet.</source>
        <comment>run chart subtitle</comment>
        <translation>Пока ничего не записано.</translation>
    </message>
    <message>
        <source>Each line across its own range</source>
        <comment>chart axis of several series</comment>
        <translation>Каждая линия в своём диапазоне</translation>
    </message>
    <message>
        <source>Nothing on the chart. Tick a reading to plot it.</source>
        <comment>run chart</comment>
        <translation>График пуст. Отметьте показание, чтобы вывести его.</translation>
    </message>
    <message>
        <source>The bench reported none of the ticked readings in this run.</source>
        <comment>run chart</comment>
        <translation>В этом испытании стенд не передавал ни одного из отмеченных показаний.</translation>
    </message>
    <message>
        <source>Waiting for the first samples of the run.</source>
        <comment>run chart</comment>
        <translation>Ожидание первых отсчётов испытания.</translation>
    </message>
    <message>
        <source>Start a test and its readings are plotted here.</source>
        <comment>run chart</comment>
        <translation>Запустите испытание — его показания появятся здесь.</translation>
    </message>
    <message>
        <source>Smoothed</source>
        <comment>chart drawing mode</comment>
        <translation>Сглаженные</translation>
    </message>
    <message>
        <source>Raw</source>
        <comment>chart drawing mode</comment>
        <translation>Сырые</translation>
    </message>
    <message>
        <source>Drawing the filtered signal. Exports stay raw.</source>
        <comment>chart drawing mode</comment>
        <translation>Показан отфильтрованный сигнал. В экспорт идут исходные данные.</translation>
    </message>
    <message>
        <source>Drawing every reading as the bench sent it.</source>
        <comment>chart drawing mode</comment>
        <translation>Показано каждое значение в том виде, в каком его прислал стенд.</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <comment>run chart subtitle; %1 the program</comment>
        <translation>Запись: %1</translation>
    </message>
    <message>
        <source>Last %1 · %2 · %3 s · %4 samples</source>
        <comment>run chart subtitle; %1 the program, %2 its start, %3 its length in seconds, %4 its number of samples</comment>
        <translation>Последнее: %1 · %2 · %3 с · отсчётов: %4</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>time axis label in seconds</comment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Motor armed</source>
        <comment>run bar title</comment>
        <translation>Мотор взведён</translation>
    </message>
    <message>
        <source>NOT BEING SAVED</source>
        <comment>run bar: the run&apos;s samples are not reaching the disk</comment>
        <translation>НЕ СОХРАНЯЕТСЯ</translation>
    </message>
    <message>
        <source>· idling at %1 %</source>
        <comment>run bar: the throttle while armed</comment>
        <translation>· холостой ход, газ %1 %</translation>
    </message>
    <message numerus="yes">
        <source>· recording · %n samples</source>
        <comment>run bar</comment>
        <translation>
            <numerusform>· запись · %n отсчёт</numerusform>
            <numerusform>· запись · %n отсчёта</numerusform>
            <numerusform>· запись · %n отсчётов</numerusform>
        </translation>
    </message>
    <message>
        <source>· past its estimate, still running</source>
        <comment>run bar</comment>
        <translation>· дольше расчётного, ещё идёт</translation>
    </message>
    <message numerus="yes">
        <source>· done · %n samples saved</source>
        <comment>run bar</comment>
        <translation>
            <numerusform>· готово · сохранён %n отсчёт</numerusform>
            <numerusform>· готово · сохранено %n отсчёта</numerusform>
            <numerusform>· готово · сохранено %n отсчётов</numerusform>
        </translation>
    </message>
    <message>
        <source>· stopped · nothing recorded</source>
        <comment>run bar</comment>
        <translation>· остановлено · ничего не записано</translation>
    </message>
    <message numerus="yes">
        <source>· stopped · %n samples saved</source>
        <comment>run bar</comment>
        <translation>
            <numerusform>· остановлено · сохранён %n отсчёт</numerusform>
            <numerusform>· остановлено · сохранено %n отсчёта</numerusform>
            <numerusform>· остановлено · сохранено %n отсчётов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 / ~%2</source>
        <comment>run bar: elapsed time / about the expected length</comment>
        <translation>%1 / ~%2</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>run bar button</comment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>run bar button</comment>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop the test and disarm the motor</source>
        <comment>run bar tooltip</comment>
        <translation>Остановить испытание и снять мотор со взвода</translation>
    </message>
    <message>
        <source>Disarm the motor</source>
        <comment>run bar tooltip</comment>
        <translation>Снять мотор со взвода</translation>
    </message>
    <message>
        <source>Open %1</source>
        <comment>run bar title tooltip: a tab&apos;s name</comment>
        <translation>Открыть вкладку «%1»</translation>
    </message>
    <message>
        <source>Disarm failed: %1</source>
        <comment>notice; %1: the error</comment>
        <translation>Не удалось снять со взвода: %1</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <comment>direct control of the motor</comment>
        <translation>Ручной режим</translation>
    </message>
    <message>
        <source>Ticked readings go on the chart and into the report</source>
        <translation>Отмеченные показания выводятся на график и попадают в отчёт</translation>
    </message>
    <message>
        <source>Arm the motor — the chart starts with the session.</source>
        <translation>Взведите мотор — график начнётся вместе с сессией.</translation>
    </message>
    <message>
        <source>Bench refused %1</source>
        <comment>the bench refused a command</comment>
        <translation>Стенд отклонил %1</translation>
    </message>
    <message>
        <source>Recording — the throttle is yours</source>
        <translation>Идёт запись — газ в ваших руках</translation>
    </message>
    <message>
        <source>Armed, not recording — the throttle is yours</source>
        <translation>Мотор взведён, запись не ведётся — газ в ваших руках</translation>
    </message>
    <message>
        <source>Manual mode — arm the motor</source>
        <translation>Ручной режим — взведите мотор</translation>
    </message>
    <message>
        <source>Select a motor profile before arming.</source>
        <translation>Перед взведением выберите профиль мотора.</translation>
    </message>
    <message>
        <source>Connect a bench to arm or run a test.</source>
        <translation>Подключите стенд, чтобы взвести мотор или запустить испытание.</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>link to the connection tab</comment>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>link to the profiles tab</comment>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Arm motor</source>
        <translation>Взвести мотор</translation>
    </message>
    <message>
        <source>Disarm</source>
        <comment>stand the motor down</comment>
        <translation>Снять взвод</translation>
    </message>
    <message>
        <source>Connect a bench and pick a profile.</source>
        <translation>Подключите стенд и выберите профиль.</translation>
    </message>
    <message>
        <source>Arm the motor to move the throttle</source>
        <translation>Взведите мотор, чтобы управлять газом</translation>
    </message>
    <message>
        <source>Throttle error: %1</source>
        <translation>Ошибка газа: %1</translation>
    </message>
    <message>
        <source>Motor armed. Throttle is live.</source>
        <translation>Мотор взведён. Газ активен.</translation>
    </message>
    <message>
        <source>Arm failed: %1</source>
        <translation>Не удалось взвести: %1</translation>
    </message>
    <message>
        <source>Session saved as a report</source>
        <translation>Сессия сохранена как отчёт</translation>
    </message>
    <message>
        <source>Nothing was recorded, so nothing was saved</source>
        <translation>Ничего не записано, поэтому ничего не сохранено</translation>
    </message>
    <message>
        <source>Motor disarmed.</source>
        <translation>Взвод снят.</translation>
    </message>
    <message>
        <source>Disarm failed: %1</source>
        <translation>Не удалось снять взвод: %1</translation>
    </message>
    <message>
        <source>Load cell tared.</source>
        <translation>Тензодатчик обнулён.</translation>
    </message>
    <message>
        <source>ESC reset.</source>
        <translation>ESC перезапущен.</translation>
    </message>
    <message>
        <source>Hold to ARM</source>
        <comment>a button pressed and held to arm</comment>
        <translation>Удерживайте для взвода</translation>
    </message>
    <message>
        <source>Press and hold to arm the motor</source>
        <translation>Нажмите и удерживайте, чтобы взвести мотор</translation>
    </message>
    <message>
        <source>THROTTLE</source>
        <comment>caption of the throttle bar</comment>
        <translation>ГАЗ</translation>
    </message>
    <message>
        <source>holding %1 %</source>
        <comment>the throttle the bench holds now</comment>
        <translation>держит %1 %</translation>
    </message>
    <message>
        <source>DShot %1</source>
        <comment>raw motor command value</comment>
        <translation>код DShot %1</translation>
    </message>
    <message>
        <source>Throttle is locked.</source>
        <translation>Газ заблокирован.</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>throttle back to idle</comment>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Reset the throttle to the profile idle, %1 %</source>
        <translation>Вернуть газ к холостому ходу профиля, %1 %</translation>
    </message>
    <message>
        <source>%1 % of the usable range</source>
        <comment>throttle step</comment>
        <translation>%1 % рабочего диапазона</translation>
    </message>
    <message>
        <source>This test</source>
        <comment>card title</comment>
        <translation>Это испытание</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Название испытания</translation>
    </message>
    <message>
        <source>Prop A vs B, second try</source>
        <comment>example test name</comment>
        <translation>Винт A против B, вторая попытка</translation>
    </message>
    <message>
        <source>What to call this run. It leads the report and the exported file; leave it empty and the report reads by its procedure.</source>
        <translation>Как назвать этот прогон. Название открывает отчёт и экспортируемый файл; если оставить поле пустым, отчёт будет назван по программе.</translation>
    </message>
    <message>
        <source>Live telemetry</source>
        <translation>Телеметрия в реальном времени</translation>
    </message>
    <message numerus="yes">
        <source>%n on chart</source>
        <comment>readings shown on the chart</comment>
        <translation>
            <numerusform>%n на графике</numerusform>
            <numerusform>%n на графике</numerusform>
            <numerusform>%n на графике</numerusform>
        </translation>
    </message>
    <message>
        <source>None on chart</source>
        <comment>readings shown on the chart</comment>
        <translation>На графике ничего</translation>
    </message>
    <message>
        <source>Record</source>
        <comment>keep the session&apos;s telemetry</comment>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Telemetry is kept from arming until disarm</source>
        <translation>Телеметрия сохраняется от взвода до снятия взвода</translation>
    </message>
    <message>
        <source>This session is not being kept</source>
        <translation>Эта сессия не сохраняется</translation>
    </message>
    <message>
        <source>Stand the motor down to change this</source>
        <translation>Чтобы изменить, снимите взвод мотора</translation>
    </message>
    <message>
        <source>Bench options</source>
        <translation>Параметры стенда</translation>
    </message>
    <message>
        <source>Force arm — bypass firmware checks</source>
        <translation>Принудительный взвод — без проверок прошивки</translation>
    </message>
    <message>
        <source>Tare load cell</source>
        <translation>Обнулить тензодатчик</translation>
    </message>
    <message>
        <source>Tare load cell — disarm first</source>
        <translation>Обнулить тензодатчик — сначала снимите взвод</translation>
    </message>
    <message>
        <source>Reset ESC</source>
        <translation>Перезапустить ESC</translation>
    </message>
    <message>
        <source>Reset ESC — disarm first</source>
        <translation>Перезапустить ESC — сначала снимите взвод</translation>
    </message>
    <message>
        <source>Procedure</source>
        <comment>program tab card title</comment>
        <translation>Процедура</translation>
    </message>
    <message>
        <source>What the bench will do once you press Start</source>
        <translation>Что стенд сделает после нажатия «Старт»</translation>
    </message>
    <message>
        <source>What %1 measures</source>
        <comment>%1 is the program&apos;s title</comment>
        <translation>Что измеряет %1</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Скрыть подробности</translation>
    </message>
    <message>
        <source>Parameters</source>
        <comment>program tab card title</comment>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Defaults</source>
        <comment>button: put the defaults back</comment>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Put every parameter of this program back to its default</source>
        <translation>Вернуть всем параметрам программы значения по умолчанию</translation>
    </message>
    <message>
        <source>range %1 – %2</source>
        <comment>allowed values of a parameter</comment>
        <translation>диапазон %1 – %2</translation>
    </message>
    <message>
        <source>What to record</source>
        <translation>Что записывать</translation>
    </message>
    <message>
        <source>The program picks the first readings — add any others you want</source>
        <translation>Первые показания выбирает программа — добавьте любые другие</translation>
    </message>
    <message>
        <source>Back to the program&apos;s readings</source>
        <translation>Вернуть показания программы</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>plan tile: how long the program runs</comment>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>set by bench</source>
        <comment>plan tile: the bench decides the length</comment>
        <translation>задаёт стенд</translation>
    </message>
    <message>
        <source>Throttle points</source>
        <comment>plan tile</comment>
        <translation>Точки газа</translation>
    </message>
    <message>
        <source>To the run</source>
        <comment>button: go to the run tab</comment>
        <translation>К запуску</translation>
    </message>
    <message>
        <source>The program and its settings are ready to run.</source>
        <translation>Программа и её настройки готовы к запуску.</translation>
    </message>
    <message>
        <source>Fix the settings above before this can be run.</source>
        <translation>Исправьте настройки выше, иначе программу не запустить.</translation>
    </message>
    <message>
        <source>about %1</source>
        <comment>plan line: an estimated length</comment>
        <translation>около %1</translation>
    </message>
    <message>
        <source>duration set by the bench</source>
        <translation>длительность задаёт стенд</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>run tab card title</comment>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>button: change the program</comment>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Choose the program and its settings</source>
        <translation>Выбрать программу и её настройки</translation>
    </message>
    <message>
        <source>Program running — the bench is driving the throttle</source>
        <translation>Программа выполняется — газом управляет стенд</translation>
    </message>
    <message>
        <source>Program paused</source>
        <translation>Программа приостановлена</translation>
    </message>
    <message>
        <source>Program finished — run it again or stand the motor down</source>
        <translation>Программа завершена — запустите её снова или остановите мотор</translation>
    </message>
    <message>
        <source>Program aborted — run it again or stand the motor down</source>
        <translation>Программа прервана — запустите её снова или остановите мотор</translation>
    </message>
    <message>
        <source>Start program</source>
        <translation>Запустить программу</translation>
    </message>
    <message>
        <source>Hold to start</source>
        <translation>Удерживайте для запуска</translation>
    </message>
    <message>
        <source>Arms the motor and starts the program in one action</source>
        <translation>Взводит мотор и запускает программу одним действием</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>button: pause the program</comment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>button: resume the program</comment>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>button: stop the program and disarm</comment>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Disarm</source>
        <comment>button: stand the motor down</comment>
        <translation>Снять со взвода</translation>
    </message>
    <message>
        <source>Run again</source>
        <comment>button: start the same program again</comment>
        <translation>Запустить снова</translation>
    </message>
    <message>
        <source>Bench refused %1</source>
        <comment>%1 is the command&apos;s name</comment>
        <translation>Стенд отклонил %1</translation>
    </message>
    <message>
        <source>Bench refused %1: %2</source>
        <comment>%1 is the command&apos;s name, %2 the bench&apos;s reason</comment>
        <translation>Стенд отклонил %1: %2</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>link to the program tab</comment>
        <translation>Программа</translation>
    </message>
    <message>
        <source>unchanged</source>
        <comment>a figure that did not move between two runs</comment>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>Save the report as a PDF, charts and all</source>
        <translation>Сохранить отчёт в PDF вместе с графиками</translation>
    </message>
    <message>
        <source>Save the telemetry as a spreadsheet</source>
        <translation>Сохранить телеметрию таблицей</translation>
    </message>
    <message>
        <source>No storage on this platform — reports last for the session only.</source>
        <translation>На этой платформе нет хранилища — отчёты живут только до конца сеанса.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>No reports yet</source>
        <translation>Отчётов пока нет</translation>
    </message>
    <message>
        <source>Every finished run is filed here with its date, and any two runs of one test can be compared.</source>
        <translation>Каждый завершённый прогон сохраняется здесь с датой, и любые два прогона одного теста можно сравнить.</translation>
    </message>
    <message>
        <source>Pick a test</source>
        <translation>Выбрать тест</translation>
    </message>
    <message>
        <source>Reports</source>
        <comment>results: the archive list&apos;s title</comment>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Newest first. Narrow to one test and one device to read its history.</source>
        <translation>Сначала новые. Выберите один тест и одно устройство, чтобы увидеть его историю.</translation>
    </message>
    <message>
        <source>Only %1.</source>
        <comment>results filter; %1 is a test&apos;s name and/or &quot;on&quot; a device</comment>
        <translation>Только %1.</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>results filter; %1 is a device&apos;s name</comment>
        <translation>на %1</translation>
    </message>
    <message>
        <source>Compare</source>
        <comment>results: compare two reports</comment>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>results: the row of test filter chips</comment>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>results: the row of device filter chips</comment>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Все тесты</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Все устройства</translation>
    </message>
    <message>
        <source>History across every parameter</source>
        <translation>История по всем показателям</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <comment>results: the devices a history spans</comment>
        <translation>
            <numerusform>%n устройство</numerusform>
            <numerusform>%n устройства</numerusform>
            <numerusform>%n устройств</numerusform>
        </translation>
    </message>
    <message>
        <source>These runs are of %1 different devices, so this is a comparison and not a trend. Pick one device to follow it over time.</source>
        <comment>%1 is a number of devices, at least 2</comment>
        <translation>Эти прогоны сделаны на разных устройствах (%1), поэтому это сравнение, а не тенденция. Выберите одно устройство, чтобы проследить его во времени.</translation>
    </message>
    <message>
        <source>No run of this test has produced a figure yet.</source>
        <translation>Ни один прогон этого теста пока не дал показателей.</translation>
    </message>
    <message>
        <source>best %1 on %2</source>
        <comment>figure history; %1 is a figure&apos;s value, %2 a date</comment>
        <translation>лучшее %1 от %2</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>figure history; %1 is a date</comment>
        <translation>с %1</translation>
    </message>
    <message>
        <source>Samples: %1</source>
        <comment>a report&apos;s number of samples</comment>
        <translation>Замеров: %1</translation>
    </message>
    <message>
        <source>Comparing</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Ready to compare.</source>
        <translation>Можно сравнивать.</translation>
    </message>
    <message>
        <source>Two runs of different tests measure different things. Pick two of the same test.</source>
        <translation>Прогоны разных тестов измеряют разное. Выберите два прогона одного теста.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>results: leave picking reports to compare</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The log</source>
        <comment>results: the card summing up the archive</comment>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Devices measured</source>
        <translation>Испытано устройств</translation>
    </message>
    <message>
        <source>Newest</source>
        <comment>results: the newest report&apos;s start</comment>
        <translation>Самый новый</translation>
    </message>
    <message>
        <source>Oldest</source>
        <comment>results: the oldest report&apos;s start</comment>
        <translation>Самый старый</translation>
    </message>
    <message>
        <source>Reports are kept on this computer, so a run recorded today can be read against one from last month — or against another device.</source>
        <translation>Отчёты хранятся на этом компьютере, поэтому сегодняшний прогон можно сравнить с прогоном месячной давности или с другим устройством.</translation>
    </message>
    <message>
        <source>Delete all reports</source>
        <translation>Удалить все отчёты</translation>
    </message>
    <message>
        <source>Delete every report?</source>
        <translation>Удалить все отчёты?</translation>
    </message>
    <message numerus="yes">
        <source>All %n reports go, on this device as well as here. Runs already exported as CSV are not touched.</source>
        <translation>
            <numerusform>Будет удалён %n отчёт — и на этом устройстве, и здесь. Прогоны, уже выгруженные в CSV, останутся.</numerusform>
            <numerusform>Будут удалены все %n отчёта — и на этом устройстве, и здесь. Прогоны, уже выгруженные в CSV, останутся.</numerusform>
            <numerusform>Будут удалены все %n отчётов — и на этом устройстве, и здесь. Прогоны, уже выгруженные в CSV, останутся.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep them</source>
        <comment>answer: keep every report</comment>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Delete all</source>
        <comment>answer: delete every report</comment>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>The reports folder %1 cannot be read. Check that it still exists and that your account may open it; the reports listed here stay until then.</source>
        <comment>%1 is a folder&apos;s path</comment>
        <translation>Не удаётся прочитать папку отчётов %1. Проверьте, что она существует и что у вашей учётной записи есть к ней доступ; до тех пор показанные здесь отчёты остаются в списке.</translation>
    </message>
    <message>
        <source>Compare · %1</source>
        <comment>page title; %1 is the program name</comment>
        <translation>Сравнение · %1</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>leaves the compare page</comment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>The same device, twice</source>
        <comment>two runs compared</comment>
        <translation>Одно устройство, дважды</translation>
    </message>
    <message>
        <source>Two devices</source>
        <comment>two runs compared</comment>
        <translation>Два устройства</translation>
    </message>
    <message>
        <source>%1 apart</source>
        <comment>time between the starts of two runs; %1 is &quot;1 hour&quot;</comment>
        <translation>Между прогонами %1</translation>
    </message>
    <message>
        <source>nothing moved much</source>
        <comment>two runs compared: no figure better or worse</comment>
        <translation>заметных изменений нет</translation>
    </message>
    <message>
        <source>%1 better, %2 worse</source>
        <comment>two runs compared: counts of figures</comment>
        <translation>лучше: %1, хуже: %2</translation>
    </message>
    <message>
        <source>Swap which run is the baseline</source>
        <translation>Поменять местами базовый и сравниваемый прогоны</translation>
    </message>
    <message>
        <source>Baseline</source>
        <comment>the run compared against</comment>
        <translation>Базовый</translation>
    </message>
    <message>
        <source>Compared</source>
        <comment>the run set against the baseline</comment>
        <translation>Сравниваемый</translation>
    </message>
    <message>
        <source>%1 · Samples: %2 · %3</source>
        <comment>a run&apos;s start, its sample count and its length</comment>
        <translation>%1 · Замеров: %2 · %3</translation>
    </message>
    <message>
        <source>Settings differ: %1. The figures answer slightly different questions.</source>
        <comment>%1 lists the changed settings</comment>
        <translation>Параметры различаются: %1. Показатели отвечают на немного разные вопросы.</translation>
    </message>
    <message>
        <source>One device measured twice: what changed is the hardware itself, or the day.</source>
        <translation>Одно устройство измерено дважды: разница — в самом оборудовании или в условиях дня.</translation>
    </message>
    <message>
        <source>%1 against %2 on the same test</source>
        <comment>%1 and %2 are the devices of two runs</comment>
        <translation>%1 против %2 в одном и том же испытании</translation>
    </message>
    <message>
        <source>Two different benches took these readings, so part of any difference is the instruments — two load cells rarely agree on a gram. (%1 and %2)</source>
        <comment>%1 and %2 are the names of the two benches</comment>
        <translation>Показания сняты на двух разных стендах, поэтому часть любой разницы — от самих приборов: два тензодатчика редко сходятся до грамма. (%1 и %2)</translation>
    </message>
    <message>
        <source>Figure by figure</source>
        <comment>card title on the compare page</comment>
        <translation>Показатель за показателем</translation>
    </message>
    <message>
        <source>Every number both reports produced, the baseline first.</source>
        <translation>Все показатели обоих отчётов, базовый — первым.</translation>
    </message>
    <message>
        <source>Neither run produced a figure to compare.</source>
        <translation>Ни один прогон не дал показателей для сравнения.</translation>
    </message>
    <message>
        <source>no reading</source>
        <comment>delta badge: one of the runs lacks the figure</comment>
        <translation>нет данных</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>a program&apos;s settings on the compare page</comment>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Both runs were asked to do the same thing.</source>
        <translation>Оба прогона выполнялись с одинаковыми параметрами.</translation>
    </message>
    <message>
        <source>The two runs were not asked to do the same thing.</source>
        <translation>Прогоны выполнялись с разными параметрами.</translation>
    </message>
    <message>
        <source>This test has no settings of its own.</source>
        <translation>У этого испытания нет собственных параметров.</translation>
    </message>
    <message>
        <source>More</source>
        <comment>menu of further actions</comment>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Delete report</source>
        <translation>Удалить отчёт</translation>
    </message>
    <message>
        <source>Delete this report?</source>
        <translation>Удалить этот отчёт?</translation>
    </message>
    <message>
        <source>Keep it</source>
        <comment>answer: keeps one report</comment>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Recovered after an interruption — the bench stopped reporting before this run reached its end, so it is shorter than the settings below ask for.</source>
        <translation>Восстановлен после сбоя — стенд перестал присылать данные раньше, чем прогон дошёл до конца, поэтому он короче, чем требуют настройки ниже.</translation>
    </message>
    <message>
        <source>This report&apos;s file has gone from the reports folder — another program moved or deleted it. The page still shows the run and can export it; it will not be in the list next time.</source>
        <translation>Файл этого отчёта исчез из папки отчётов — его переместила или удалила другая программа. Страница по-прежнему показывает прогон и может его экспортировать, но в следующий раз его не будет в списке.</translation>
    </message>
    <message>
        <source>Device under test</source>
        <translation>Испытуемое устройство</translation>
    </message>
    <message>
        <source>The profile this run was recorded against, as it stood at the time.</source>
        <translation>Профиль, с которым записан этот прогон, в том виде, каким он был тогда.</translation>
    </message>
    <message>
        <source>No profile was active, so this run names no device.</source>
        <translation>Профиль не был выбран, поэтому устройство в этом прогоне не указано.</translation>
    </message>
    <message>
        <source>Motor KV</source>
        <translation>KV мотора</translation>
    </message>
    <message>
        <source>Propeller</source>
        <translation>Винт</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Motor poles</source>
        <translation>Полюсов мотора</translation>
    </message>
    <message>
        <source>Bench</source>
        <comment>fact: the bench a run was recorded on</comment>
        <translation>Стенд</translation>
    </message>
    <message>
        <source>What the run was asked to do</source>
        <translation>Что должен был сделать прогон</translation>
    </message>
    <message>
        <source>The settings this report was recorded under.</source>
        <translation>Настройки, с которыми записан этот отчёт.</translation>
    </message>
    <message>
        <source>This run was driven by hand: the operator set the throttle, no program did.</source>
        <comment>report</comment>
        <translation>Этот прогон вели вручную: газ задавал оператор, а не программа.</translation>
    </message>
    <message>
        <source>Recorded parameters</source>
        <translation>Записанные параметры</translation>
    </message>
    <message>
        <source>Every column the bench sent, whether or not this test was run for it.</source>
        <translation>Все столбцы, которые прислал стенд, — и те, ради которых проводилось испытание, и остальные.</translation>
    </message>
    <message>
        <source>Not reported by the bench in this run</source>
        <translation>Стенд не передавал этот параметр в этом прогоне</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>card: facts of one recorded run</comment>
        <translation>Прогон</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>fact: the program a run ran</comment>
        <translation>Испытание</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>fact: the day a run started</comment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Started</source>
        <comment>fact: the time a run started</comment>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>fact: how long a run lasted</comment>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Samples</source>
        <comment>fact: how many samples a run holds</comment>
        <translation>Замеров</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Report file</source>
        <comment>fact: the stored report&apos;s name</comment>
        <translation>Файл отчёта</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>fact: the reports folder</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>The first report of this test has nothing to be compared against. Run it again and both will be here.</source>
        <translation>Первый отчёт этого испытания не с чем сравнить. Запустите испытание ещё раз — и здесь будут оба.</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>hands a report&apos;s PDF on</comment>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Send the report (PDF) somewhere else</source>
        <translation>Отправить отчёт (PDF) в другое место</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>saves a report to a file</comment>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Save the report to a file you choose</source>
        <translation>Сохранить отчёт в выбранный файл</translation>
    </message>
    <message>
        <source>CSV — the readings, for a spreadsheet</source>
        <translation>CSV — показания для электронной таблицы</translation>
    </message>
    <message>
        <source>PDF — the report, charts and all</source>
        <translation>PDF — отчёт целиком, с графиками</translation>
    </message>
    <message>
        <source>Building the report…</source>
        <translation>Отчёт формируется…</translation>
    </message>
    <message>
        <source>Compare with…</source>
        <translation>Сравнить с…</translation>
    </message>
    <message>
        <source>Compare</source>
        <comment>compares two reports</comment>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Compare against</source>
        <translation>Сравнить с отчётом</translation>
    </message>
    <message>
        <source>This run yielded no figures.</source>
        <translation>Этот прогон не дал ни одного показателя.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 run of %2 goes, with the %n samples behind it.</source>
        <comment>program name, start stamp</comment>
        <translation>
            <numerusform>Прогон «%1» от %2 будет удалён вместе с %n замером.</numerusform>
            <numerusform>Прогон «%1» от %2 будет удалён вместе с %n замерами.</numerusform>
            <numerusform>Прогон «%1» от %2 будет удалён вместе с %n замерами.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1×%2 %3-blade</source>
        <comment>propeller: diameter, pitch, blade count</comment>
        <translation>%1×%2, лопастей: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1×%2, %n blades</source>
        <comment>propeller fact: diameter, pitch, blade count</comment>
        <translation>
            <numerusform>%1×%2, %n лопасть</numerusform>
            <numerusform>%1×%2, %n лопасти</numerusform>
            <numerusform>%1×%2, %n лопастей</numerusform>
        </translation>
    </message>
    <message>
        <source>peak %1 · low %2 · avg %3 · ended %4</source>
        <comment>statistics of a recorded parameter</comment>
        <translation>пик %1 · мин. %2 · сред. %3 · в конце %4</translation>
    </message>
    <message>
        <source>Another %1 report — the same device to see it drift, a different one for a benchmark.</source>
        <comment>program name</comment>
        <translation>Другой отчёт «%1»: то же устройство — чтобы увидеть дрейф, другое — чтобы сравнить их между собой.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <comment>file path</comment>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <comment>reason</comment>
        <translation>Не удалось записать файл: %1</translation>
    </message>
    <message>
        <source>Nothing here would take the file. It is at %1</source>
        <comment>file path</comment>
        <translation>Файл нечем открыть. Он лежит в %1</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>settings card title</comment>
        <translation>Язык</translation>
    </message>
    <message>
        <source>What the interface is written in. The change is immediate and is remembered.</source>
        <translation>На каком языке написан интерфейс. Переключение мгновенное и запоминается.</translation>
    </message>
    <message>
        <source>Match the system</source>
        <comment>language option</comment>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <comment>the language the system gives, by its own name</comment>
        <translation>Сейчас: %1</translation>
    </message>
    <message>
        <source>Report files</source>
        <comment>settings card title</comment>
        <translation>Файлы отчётов</translation>
    </message>
    <message>
        <source>What every finished run is saved as, and where it lands</source>
        <translation>Под каким именем сохраняется каждый завершённый прогон и куда он попадает</translation>
    </message>
    <message>
        <source>A run is written to disk while it is still running, so nothing is lost if the app or the machine stops. The finished report is one file (.json); the spreadsheet (.csv) and the PDF are made from it on request, from the report itself.</source>
        <translation>Прогон пишется на диск, пока он ещё идёт, поэтому ничего не теряется, если приложение или компьютер остановятся. Готовый отчёт — один файл (.json); таблица (.csv) и PDF делаются из него по запросу, из самого отчёта.</translation>
    </message>
    <message>
        <source>Build the name from</source>
        <comment>report file name parts</comment>
        <translation>Из чего составить имя</translation>
    </message>
    <message>
        <source>Prefix</source>
        <comment>report file name part</comment>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Test name</source>
        <comment>report file name part</comment>
        <translation>Название испытания</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>report file name part: manual or auto</comment>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>report file name part</comment>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>report file name part</comment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>report file name part</comment>
        <translation>Время</translation>
    </message>
    <message>
        <source>Prefix</source>
        <comment>field: the report file name&apos;s prefix</comment>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Nothing is switched on, so every run would be saved under the same name. A number is added to keep them apart.</source>
        <translation>Ничего не выбрано, и все прогоны сохранялись бы под одним именем. Чтобы их различать, к имени добавляется номер.</translation>
    </message>
    <message>
        <source>Example</source>
        <comment>report file name example</comment>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Prop A vs B</source>
        <comment>example test name</comment>
        <translation>Винт A против B</translation>
    </message>
    <message>
        <source>Use every part</source>
        <comment>resets the report file naming</comment>
        <translation>Использовать все части</translation>
    </message>
    <message>
        <source>About</source>
        <comment>settings card title</comment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>This build, and the bench it is talking to</source>
        <translation>Эта сборка и стенд, с которым она работает</translation>
    </message>
    <message>
        <source>Developer</source>
        <comment>about fact</comment>
        <translation>Разработчик</translation>
    </message>
    <message>
        <source>App version</source>
        <comment>about fact</comment>
        <translation>Версия приложения</translation>
    </message>
    <message>
        <source>Bench firmware</source>
        <comment>about fact</comment>
        <translation>Прошивка стенда</translation>
    </message>
    <message>
        <source>Not reported</source>
        <comment>about fact without a value</comment>
        <translation>Не сообщается</translation>
    </message>
    <message>
        <source>Motor</source>
        <comment>profile group</comment>
        <translation>Мотор</translation>
    </message>
    <message>
        <source>Propeller</source>
        <comment>profile group</comment>
        <translation>Винт</translation>
    </message>
    <message>
        <source>Battery</source>
        <comment>profile group</comment>
        <translation>Аккумулятор</translation>
    </message>
    <message>
        <source>Limits</source>
        <comment>profile group</comment>
        <translation>Пределы</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <comment>profile group</comment>
        <translation>Телеметрия</translation>
    </message>
    <message>
        <source>What is bolted to the bench.</source>
        <comment>profile group</comment>
        <translation>Что закреплено на стенде.</translation>
    </message>
    <message>
        <source>What it is swinging.</source>
        <comment>profile group</comment>
        <translation>Что он вращает.</translation>
    </message>
    <message>
        <source>What is feeding it.</source>
        <comment>profile group</comment>
        <translation>Что его питает.</translation>
    </message>
    <message>
        <source>Where the firmware cuts the run short.</source>
        <comment>profile group</comment>
        <translation>Где прошивка обрывает прогон.</translation>
    </message>
    <message>
        <source>How often the bench reports.</source>
        <comment>profile group</comment>
        <translation>Как часто стенд присылает данные.</translation>
    </message>
    <message>
        <source>No motor KV, so nothing here can be checked against the motor. Add it and the rest of the profile can be sanity-checked.</source>
        <comment>profile warning</comment>
        <translation>KV мотора не задан, поэтому с мотором здесь ничего не сверить. Добавьте его — и остальной профиль можно будет проверить на здравый смысл.</translation>
    </message>
    <message>
        <source>The RPM limit (%1) sits below the ~%2 rpm this motor free-spins on %3S. Runs will be cut short before full throttle.</source>
        <comment>profile warning: RPM limit, free speed, cell count</comment>
        <translation>Предел оборотов (%1) ниже ~%2 об/мин, до которых этот мотор раскручивается без нагрузки на %3S. Прогоны будут обрываться раньше полного газа.</translation>
    </message>
    <message>
        <source>The RPM limit (%1) is far above the ~%2 rpm this motor can reach on %3S, so it will never trip.</source>
        <comment>profile warning: RPM limit, free speed, cell count</comment>
        <translation>Предел оборотов (%1) намного выше ~%2 об/мин, которых этот мотор может достичь на %3S, так что он никогда не сработает.</translation>
    </message>
    <message>
        <source>At the RPM limit the blade tips reach Mach %1. Past about %2 a prop trades thrust for noise.</source>
        <comment>profile warning: tip Mach number, its sensible limit</comment>
        <translation>На пределе оборотов концы лопастей достигают %1 Маха. Выше примерно %2 Маха винт меняет тягу на шум.</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>profiles tab: list card title</comment>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Last seen on a bench — connect to change them</source>
        <comment>profiles tab</comment>
        <translation>Такими их видели на стенде в последний раз — подключитесь, чтобы их менять</translation>
    </message>
    <message>
        <source>Re-read the list from the bench</source>
        <comment>profiles tab: button tooltip</comment>
        <translation>Перечитать список со стенда</translation>
    </message>
    <message>
        <source>New profile</source>
        <comment>profiles tab: button</comment>
        <translation>Новый профиль</translation>
    </message>
    <message>
        <source>The analyzer could not load the profile, so it will not start. Activate a profile again, or save this one to the bench.</source>
        <comment>profiles tab</comment>
        <translation>Анализатор не смог загрузить профиль и не запустится. Активируйте профиль ещё раз или сохраните этот на стенд.</translation>
    </message>
    <message>
        <source>The bench reports no profile selected. Activate one from the list — the firmware works from it, and nothing can be armed until it has one.</source>
        <comment>profiles tab</comment>
        <translation>Стенд сообщает, что профиль не выбран. Активируйте один из списка — прошивка работает по нему, и без него мотор не взвести.</translation>
    </message>
    <message>
        <source>Find a profile</source>
        <comment>profiles tab: search hint</comment>
        <translation>Найти профиль</translation>
    </message>
    <message>
        <source>This bench has no profiles</source>
        <comment>profiles tab</comment>
        <translation>На этом стенде нет профилей</translation>
    </message>
    <message>
        <source>A profile tells the firmware what is bolted to it and where to cut a run short. Nothing can be armed without one.</source>
        <comment>profiles tab</comment>
        <translation>Профиль сообщает прошивке, что закреплено на стенде и где обрывать прогон. Без профиля мотор не взвести.</translation>
    </message>
    <message>
        <source>Create one</source>
        <comment>profiles tab: button</comment>
        <translation>Создать</translation>
    </message>
    <message>
        <source>No bench connected</source>
        <comment>profiles tab</comment>
        <translation>Стенд не подключён</translation>
    </message>
    <message>
        <source>Profiles live on the bench. Connect to one to read, edit and activate them.</source>
        <comment>profiles tab</comment>
        <translation>Профили хранятся на стенде. Подключитесь к нему, чтобы читать, править и активировать их.</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>profiles tab: button to the connection tab</comment>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>KV not set</source>
        <comment>profiles tab: tile</comment>
        <translation>KV не задан</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <comment>profiles tab: pill of the bench&apos;s active profile</comment>
        <translation>АКТИВЕН</translation>
    </message>
    <message>
        <source>Nothing open</source>
        <comment>profiles tab</comment>
        <translation>Ничего не открыто</translation>
    </message>
    <message>
        <source>Pick a profile to see what it holds — the motor, the prop, the pack and the limits the firmware enforces.</source>
        <comment>profiles tab</comment>
        <translation>Выберите профиль, чтобы увидеть, что в нём: мотор, винт, аккумулятор и пределы, которые соблюдает прошивка.</translation>
    </message>
    <message>
        <source>A profile describes what is bolted to the bench and where to stop. Create one to get started.</source>
        <comment>profiles tab</comment>
        <translation>Профиль описывает, что закреплено на стенде и где остановиться. Создайте первый, чтобы начать.</translation>
    </message>
    <message>
        <source>New profile</source>
        <comment>profiles tab: card title of a new draft</comment>
        <translation>Новый профиль</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>profiles tab: card title</comment>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>The name the bench and every saved run file it under.</source>
        <comment>profiles tab</comment>
        <translation>Имя, под которым его хранят стенд и каждый сохранённый прогон.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>profiles tab: field</comment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Up to 12 characters: Latin letters, digits, spaces and punctuation — the firmware&apos;s own limit.</source>
        <comment>profiles tab</comment>
        <translation>До 12 символов: латинские буквы, цифры, пробелы и знаки препинания — ограничение самой прошивки.</translation>
    </message>
    <message>
        <source>Reverse rotation</source>
        <comment>profiles tab: switch</comment>
        <translation>Обратное вращение</translation>
    </message>
    <message>
        <source>The ESC spins the motor counter to its default.</source>
        <comment>profiles tab</comment>
        <translation>Регулятор вращает мотор против своего направления по умолчанию.</translation>
    </message>
    <message>
        <source>The ESC spins the motor its default way.</source>
        <comment>profiles tab</comment>
        <translation>Регулятор вращает мотор в своём направлении по умолчанию.</translation>
    </message>
    <message>
        <source>What this adds up to</source>
        <comment>profiles tab: card title</comment>
        <translation>Что из этого следует</translation>
    </message>
    <message>
        <source>Worked out from the numbers above, not stored with them.</source>
        <comment>profiles tab</comment>
        <translation>Рассчитано по числам выше и вместе с ними не хранится.</translation>
    </message>
    <message>
        <source>The limits and the motor agree with each other.</source>
        <comment>profiles tab</comment>
        <translation>Пределы и мотор согласуются друг с другом.</translation>
    </message>
    <message>
        <source>Give the profile a name</source>
        <comment>profiles tab</comment>
        <translation>Дайте профилю имя</translation>
    </message>
    <message>
        <source>Latin letters, digits and punctuation only — the bench stores the name one byte per character.</source>
        <comment>profiles tab</comment>
        <translation>Только латинские буквы, цифры и знаки препинания — стенд хранит имя по байту на символ.</translation>
    </message>
    <message>
        <source>Profiles live on the bench — connect to save or activate.</source>
        <comment>profiles tab</comment>
        <translation>Профили хранятся на стенде — подключитесь, чтобы сохранить или активировать.</translation>
    </message>
    <message>
        <source>Not on the bench yet.</source>
        <comment>profiles tab</comment>
        <translation>На стенде его пока нет.</translation>
    </message>
    <message>
        <source>Edited — the bench still holds the old values.</source>
        <comment>profiles tab</comment>
        <translation>Изменён — на стенде пока прежние значения.</translation>
    </message>
    <message>
        <source>Matches the bench.</source>
        <comment>profiles tab</comment>
        <translation>Совпадает со стендом.</translation>
    </message>
    <message>
        <source>More</source>
        <comment>profiles tab: menu button</comment>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Duplicate as a new profile</source>
        <comment>profiles tab: menu</comment>
        <translation>Дублировать как новый профиль</translation>
    </message>
    <message>
        <source>Export as JSON</source>
        <comment>profiles tab: menu</comment>
        <translation>Экспорт в JSON</translation>
    </message>
    <message>
        <source>Remove from the bench</source>
        <comment>profiles tab: menu</comment>
        <translation>Удалить со стенда</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>profiles tab: button</comment>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Revert</source>
        <comment>profiles tab: button</comment>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Set active</source>
        <comment>profiles tab: button</comment>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>Create on bench</source>
        <comment>profiles tab: button</comment>
        <translation>Создать на стенде</translation>
    </message>
    <message>
        <source>Save to bench</source>
        <comment>profiles tab: button</comment>
        <translation>Сохранить на стенд</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>profiles tab: button</comment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Remove this profile?</source>
        <comment>profiles tab: question</comment>
        <translation>Удалить этот профиль?</translation>
    </message>
    <message>
        <source>Keep it</source>
        <comment>profiles tab: answer</comment>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>profiles tab: answer</comment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Discard the changes?</source>
        <comment>profiles tab: question</comment>
        <translation>Отбросить изменения?</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <comment>profiles tab: answer</comment>
        <translation>Продолжить правку</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>profiles tab: answer</comment>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Reverse rotation</source>
        <comment>profiles tab: a setting the bench answered</comment>
        <translation>обратное вращение</translation>
    </message>
    <message>
        <source>New motor</source>
        <comment>profiles tab: name of a new profile; Latin letters, digits and blanks only, at most 12</comment>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Stored on the bench: %1</source>
        <comment>profiles tab: %1 is the number of profiles</comment>
        <translation>Хранится на стенде: %1</translation>
    </message>
    <message>
        <source>No profile matches %1.</source>
        <comment>profiles tab: %1 is the search text in quotes</comment>
        <translation>Ни один профиль не подходит под %1.</translation>
    </message>
    <message>
        <source>range %1 – %2 · 0 turns the voltage check off</source>
        <comment>profiles tab: helper of the cell count</comment>
        <translation>диапазон %1 – %2 · 0 отключает проверку напряжения</translation>
    </message>
    <message>
        <source>idle at %1 % · raw %2 – %3</source>
        <comment>profiles tab: helper of the arm throttle</comment>
        <translation>холостой ход %1 % · сырое %2 – %3</translation>
    </message>
    <message>
        <source>Check %1</source>
        <comment>profiles tab: %1 is a field&apos;s label in lower case</comment>
        <translation>Проверьте: %1</translation>
    </message>
    <message numerus="yes">
        <source>The name is %n characters and the bench stores %1.</source>
        <comment>profiles tab: %1 is the most the bench stores</comment>
        <translation>
            <numerusform>В имени %n символ, а стенд хранит %1.</numerusform>
            <numerusform>В имени %n символа, а стенд хранит %1.</numerusform>
            <numerusform>В имени %n символов, а стенд хранит %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another profile is already called %1</source>
        <comment>profiles tab: %1 is the name in quotes</comment>
        <translation>Профиль с именем %1 уже есть</translation>
    </message>
    <message>
        <source>The bench took the write and answered with other values for: %1. The list shows its copy, so Save is still offered.</source>
        <comment>profiles tab: %1 lists settings</comment>
        <translation>Стенд принял запись, но вернул другие значения для: %1. В списке показана его копия, поэтому сохранение по-прежнему доступно.</translation>
    </message>
    <message>
        <source>Saved %1 to the bench.</source>
        <comment>profiles tab: %1 is the name in quotes</comment>
        <translation>%1 сохранён на стенд.</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <comment>profiles tab: %1 is the error</comment>
        <translation>Не удалось сохранить: %1</translation>
    </message>
    <message>
        <source>%1 goes from the bench. Reports recorded under it are kept.</source>
        <comment>profiles tab: %1 is the name in quotes</comment>
        <translation>%1 будет удалён со стенда. Отчёты, записанные с ним, останутся.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <comment>profiles tab: %1 is the name in quotes</comment>
        <translation>%1 удалён.</translation>
    </message>
    <message>
        <source>Could not remove: %1</source>
        <comment>profiles tab: %1 is the error</comment>
        <translation>Не удалось удалить: %1</translation>
    </message>
    <message>
        <source>%1 is the bench&apos;s active profile.</source>
        <comment>profiles tab: %1 is the name in quotes</comment>
        <translation>%1 теперь активный профиль стенда.</translation>
    </message>
    <message>
        <source>Could not activate: %1</source>
        <comment>profiles tab: %1 is the error</comment>
        <translation>Не удалось активировать: %1</translation>
    </message>
    <message>
        <source>Copied %1 to the clipboard as JSON.</source>
        <comment>profiles tab: %1 is the name in quotes</comment>
        <translation>%1 скопирован в буфер обмена в виде JSON.</translation>
    </message>
    <message numerus="yes">
        <source>The bench holds %n profiles.</source>
        <comment>profiles tab: the list was read again</comment>
        <translation>
            <numerusform>На стенде %n профиль.</numerusform>
            <numerusform>На стенде %n профиля.</numerusform>
            <numerusform>На стенде %n профилей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not read the list: %1</source>
        <comment>profiles tab: %1 is the error</comment>
        <translation>Не удалось прочитать список: %1</translation>
    </message>
    <message>
        <source>%1 has changes the bench does not hold. Discarding them loses them; keep editing to save them first.</source>
        <comment>profiles tab: %1 is the draft&apos;s name in quotes</comment>
        <translation>В %1 есть изменения, которых нет на стенде. Если их отбросить, они пропадут; продолжите правку, чтобы сначала их сохранить.</translation>
    </message>
    <message>
        <source>Motor KV</source>
        <comment>profile editor field</comment>
        <translation>KV мотора</translation>
    </message>
    <message>
        <source>Motor poles</source>
        <comment>profile editor field</comment>
        <translation>Число полюсов</translation>
    </message>
    <message>
        <source>Diameter</source>
        <comment>profile editor field</comment>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Pitch</source>
        <comment>profile editor field</comment>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Blades</source>
        <comment>profile editor field</comment>
        <translation>Число лопастей</translation>
    </message>
    <message>
        <source>Cells in series</source>
        <comment>profile editor field</comment>
        <translation>Банок последовательно</translation>
    </message>
    <message>
        <source>Arm throttle</source>
        <comment>profile editor field</comment>
        <translation>Газ при взведении</translation>
    </message>
    <message>
        <source>Max RPM</source>
        <comment>profile editor field</comment>
        <translation>Макс. обороты</translation>
    </message>
    <message>
        <source>Max current</source>
        <comment>profile editor field</comment>
        <translation>Макс. ток</translation>
    </message>
    <message>
        <source>Max thrust</source>
        <comment>profile editor field</comment>
        <translation>Макс. тяга</translation>
    </message>
    <message>
        <source>Max ESC temp</source>
        <comment>profile editor field</comment>
        <translation>Макс. темп. регулятора</translation>
    </message>
    <message>
        <source>Max motor temp</source>
        <comment>profile editor field</comment>
        <translation>Макс. темп. мотора</translation>
    </message>
    <message>
        <source>Sampling period</source>
        <comment>profile editor field</comment>
        <translation>Период замеров</translation>
    </message>
    <message>
        <source>a file could not be read or written, or an unexpected error stopped the command</source>
        <comment>command line exit</comment>
        <translation>не удалось прочитать или записать файл, или команду остановила непредвиденная ошибка</translation>
    </message>
    <message>
        <source>The command stopped on an unexpected error. This is a fault in corvane: please report it with the command line that led to it.</source>
        <comment>command line error</comment>
        <translation>Команда остановлена непредвиденной ошибкой. Это ошибка самой программы corvane: сообщите о ней, приложив командную строку, которая к ней привела.</translation>
    </message>
    <message>
        <source>Stopped: bench refused throttle</source>
        <comment>why a program stopped</comment>
        <translation>Остановлено: стенд отклонил команду газа</translation>
    </message>
    <message>
        <source>Nothing was measured: no reading of the bench came through.</source>
        <comment>command line run</comment>
        <translation>Ничего не измерено: от стенда не пришло ни одного показания.</translation>
    </message>
    <message>
        <source>The command stopped on an unexpected error: %1. This is a fault in corvane: please report it with the command line that led to it.</source>
        <comment>command line error</comment>
        <translation>Команда остановлена непредвиденной ошибкой: %1. Это ошибка самой программы corvane: сообщите о ней, приложив командную строку, которая к ней привела.</translation>
    </message>
    <message>
        <source>The report was not saved: %1. No journal holds all of its samples, so this run is lost.</source>
        <comment>command line run; %1: why</comment>
        <translation>Отчёт не сохранён: %1. Ни один журнал не содержит всех его отсчётов, поэтому это испытание потеряно.</translation>
    </message>
    <message>
        <source>· NOT SAVED · kept in the journal for the next start</source>
        <comment>run bar: the ended run&apos;s report could not be written</comment>
        <translation>· НЕ СОХРАНЕНО · в журнале до следующего запуска</translation>
    </message>
    <message>
        <source>· NOT SAVED · only in memory</source>
        <comment>run bar: the ended run&apos;s report could not be written</comment>
        <translation>· НЕ СОХРАНЕНО · только в памяти</translation>
    </message>
    <message>
        <source>this computer has no documents folder for it</source>
        <comment>why a file was not written</comment>
        <translation>на этом компьютере нет для него папки документов</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created: %2</source>
        <comment>why a file was not written; %2: the system&apos;s reason</comment>
        <translation>не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <comment>why a file was not written</comment>
        <translation>система не сообщила причину</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes reached the disk</source>
        <comment>why a file was not written</comment>
        <translation>на диск попало только %1 из %2 байт</translation>
    </message>
    <message>
        <source>it reads back differently from what was written</source>
        <comment>why a file was not written</comment>
        <translation>прочитанное с диска не совпадает с записанным</translation>
    </message>
    <message>
        <source>The report was not saved: %1. Its samples are kept in the journal %2, to be recovered at the next start.</source>
        <comment>%1: why; %2: the journal file</comment>
        <translation>Отчёт не сохранён: %1. Его отсчёты сохранены в журнале %2 и будут восстановлены при следующем запуске.</translation>
    </message>
    <message>
        <source>The report was not saved: %1. Its samples are only in memory: export them from its report page before you close the application.</source>
        <comment>%1: why</comment>
        <translation>Отчёт не сохранён: %1. Его отсчёты есть только в памяти: экспортируйте их со страницы отчёта, прежде чем закрывать приложение.</translation>
    </message>
    <message>
        <source>Samples are not reaching the disk: %1. They are kept in memory and written as soon as the disk takes them again.</source>
        <comment>%1: the system&apos;s reason</comment>
        <translation>Отсчёты не записываются на диск: %1. Они хранятся в памяти и будут записаны, как только диск снова их примет.</translation>
    </message>
    <message>
        <source>Samples reach the disk again: the journal holds the whole run.</source>
        <translation>Отсчёты снова записываются на диск: журнал содержит всё испытание.</translation>
    </message>
    <message numerus="yes">
        <source>The test name has %n characters, and at most %1 fit: it goes into the report&apos;s file name, and the file system limits how long a name may be.</source>
        <comment>command line error: %1 is the most --name takes</comment>
        <translation>
            <numerusform>В названии испытания %n символ, а умещается не больше %1: оно входит в имя файла отчёта, а длину имени ограничивает файловая система.</numerusform>
            <numerusform>В названии испытания %n символа, а умещается не больше %1: оно входит в имя файла отчёта, а длину имени ограничивает файловая система.</numerusform>
            <numerusform>В названии испытания %n символов, а умещается не больше %1: оно входит в имя файла отчёта, а длину имени ограничивает файловая система.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n characters: the test name goes into the report&apos;s file name, and the file system limits how long a name may be.</source>
        <comment>under the test name field</comment>
        <translation>
            <numerusform>Не больше %n символа: название испытания входит в имя файла отчёта, а длину имени ограничивает файловая система.</numerusform>
            <numerusform>Не больше %n символов: название испытания входит в имя файла отчёта, а длину имени ограничивает файловая система.</numerusform>
            <numerusform>Не больше %n символов: название испытания входит в имя файла отчёта, а длину имени ограничивает файловая система.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n characters: the prefix starts every report&apos;s file name, and the file system limits how long a name may be.</source>
        <comment>under the report file name&apos;s prefix field</comment>
        <translation>
            <numerusform>Не больше %n символа: с префикса начинается имя каждого файла отчёта, а длину имени ограничивает файловая система.</numerusform>
            <numerusform>Не больше %n символов: с префикса начинается имя каждого файла отчёта, а длину имени ограничивает файловая система.</numerusform>
            <numerusform>Не больше %n символов: с префикса начинается имя каждого файла отчёта, а длину имени ограничивает файловая система.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was refused: it holds far more than a run records, and reading it could fill the memory</source>
        <comment>command line</comment>
        <translation>Файл %1 отклонён: в нём гораздо больше данных, чем записывает прогон, и его чтение могло бы занять всю память</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file, so it was not opened.</source>
        <translation>%1 — папка, а не файл, поэтому она не открывалась.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a file, so it was not opened.</source>
        <translation>%1 — именованный канал, а не файл, поэтому он не открывался.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file, so it was not opened.</source>
        <translation>%1 — устройство, а не файл, поэтому оно не открывалось.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file, so it was not opened.</source>
        <translation>%1 — сокет, а не файл, поэтому он не открывался.</translation>
    </message>
    <message>
        <source>%1 is %2, far larger than a firmware image can be (at most %3), so it was not read.</source>
        <translation>%1 занимает %2 — намного больше, чем может быть образ прошивки (не более %3), поэтому файл не читался.</translation>
    </message>
    <message>
        <source>This does not look like a firmware image</source>
        <translation>Это не похоже на образ прошивки</translation>
    </message>
    <message>
        <source>%1 does not end in .bin, as the bench&apos;s images do.</source>
        <translation>Имя %1 не оканчивается на .bin, как у образов прошивки стенда.</translation>
    </message>
    <message>
        <source>At %1 it is smaller than any firmware that runs the bench.</source>
        <translation>Размер %1 — меньше любой прошивки, на которой работает стенд.</translation>
    </message>
    <message>
        <source>It starts with text, while a firmware image is binary.</source>
        <translation>Файл начинается с текста, а образ прошивки — двоичный.</translation>
    </message>
    <message>
        <source>Write it anyway</source>
        <comment>button: write a doubtful image</comment>
        <translation>Всё равно записать</translation>
    </message>
    <message>
        <source>Print the settled steps of one run (each throttle held, its first second left out: the mean, spread and count of every reading) and the resistance and KV fitted over them.</source>
        <comment>command line help</comment>
        <translation>Вывести установившиеся ступени одного прогона (каждое удерживавшееся значение газа без первой секунды: среднее, разброс и число отсчётов каждого показания) и сопротивление и KV, найденные по ним прямой.</translation>
    </message>
    <message>
        <source>also write the steps as a CSV table to FILE</source>
        <comment>command line option</comment>
        <translation>также записать ступени таблицей CSV в FILE</translation>
    </message>
    <message>
        <source>Save the settled steps as a spreadsheet</source>
        <translation>Сохранить установившиеся ступени таблицей</translation>
    </message>
    <message>
        <source>Export steps CSV</source>
        <comment>report page: export menu</comment>
        <translation>Экспорт ступеней в CSV</translation>
    </message>
    <message>
        <source>Settled steps</source>
        <comment>report section: the steps&apos; means</comment>
        <translation>Установившиеся ступени</translation>
    </message>
    <message>
        <source>Settled samples</source>
        <comment>steps: samples in a step&apos;s settled part</comment>
        <translation>Установившихся отсчётов</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <comment>steps table: column of thrust per watt, short</comment>
        <translation>Уд. тяга</translation>
    </message>
    <message>
        <source>g/W</source>
        <comment>unit: grams of thrust per watt</comment>
        <translation>г/Вт</translation>
    </message>
    <message>
        <source>Start (s)</source>
        <comment>steps CSV: a step&apos;s first timestamp</comment>
        <translation>Начало (с)</translation>
    </message>
    <message>
        <source>End (s)</source>
        <comment>steps CSV: a step&apos;s last timestamp</comment>
        <translation>Конец (с)</translation>
    </message>
    <message>
        <source>No throttle was held long enough to settle: a step needs three samples after its first second.</source>
        <comment>steps</comment>
        <translation>Ни одно значение газа не держалось достаточно долго, чтобы показания установились: ступени нужны три отсчёта после её первой секунды.</translation>
    </message>
    <message>
        <source>Internal resistance over the steps</source>
        <comment>steps: fit</comment>
        <translation>Внутреннее сопротивление по ступеням</translation>
    </message>
    <message>
        <source>KV over the steps</source>
        <comment>steps: fit</comment>
        <translation>KV по ступеням</translation>
    </message>
    <message>
        <source>Corvane settled steps</source>
        <comment>steps CSV: first header line</comment>
        <translation>Corvane: установившиеся ступени</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>steps CSV header</comment>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>steps CSV header: the program&apos;s settings</comment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>App version</source>
        <comment>steps CSV header</comment>
        <translation>Версия приложения</translation>
    </message>
    <message>
        <source>End reason</source>
        <comment>steps CSV header: why the program stopped</comment>
        <translation>Причина остановки</translation>
    </message>
    <message>
        <source>%1 mean (%2)</source>
        <comment>steps CSV column: reading, unit</comment>
        <translation>%1: среднее (%2)</translation>
    </message>
    <message>
        <source>%1 std (%2)</source>
        <comment>steps CSV column: the reading&apos;s sample standard deviation</comment>
        <translation>%1: СКО (%2)</translation>
    </message>
    <message>
        <source>%1 n</source>
        <comment>steps CSV column: samples that hold the reading</comment>
        <translation>%1: n</translation>
    </message>
    <message numerus="yes">
        <source>%1 ± %2 %3 (95 %, %n steps)</source>
        <comment>a fit over the steps: value, half-width, unit</comment>
        <translation>
            <numerusform>%1 ± %2 %3 (95 %, %n ступень)</numerusform>
            <numerusform>%1 ± %2 %3 (95 %, %n ступени)</numerusform>
            <numerusform>%1 ± %2 %3 (95 %, %n ступеней)</numerusform>
        </translation>
    </message>
    <message>
        <source>The bench reports a fault, so nothing that runs the motor can start. Its diagnostics say what is behind it.</source>
        <translation>Стенд сообщает о неисправности, поэтому ничего, что вращает мотор, запустить нельзя. Что за ней стоит, покажет диагностика стенда.</translation>
    </message>
    <message>
        <source>Stopped: the bench reported a fault</source>
        <comment>why a program stopped</comment>
        <translation>Остановлено: стенд сообщил о неисправности</translation>
    </message>
    <message>
        <source>Stopped: a reading went past its limit</source>
        <comment>why a program stopped</comment>
        <translation>Остановлено: показание вышло за свой предел</translation>
    </message>
    <message>
        <source>Stopped: the bench put the motor down at a limit</source>
        <comment>why a program stopped</comment>
        <translation>Остановлено: стенд сам остановил мотор по пределу</translation>
    </message>
    <message>
        <source>limit %1, last reading %2</source>
        <comment>%1 is a limit with its unit, %2 a reading with its unit</comment>
        <translation>предел %1, последнее показание %2</translation>
    </message>
    <message>
        <source>%1 (%2, at %3)</source>
        <comment>%1 is why a program stopped, %2 the limit&apos;s figures, %3 the time into the run</comment>
        <translation>%1 (%2, на %3)</translation>
    </message>
    <message>
        <source>Stopped: %1 went past the limit set for this device and the bench put the motor down itself (%2, at %3)</source>
        <comment>%1 is a series label, %2 the limit&apos;s figures, %3 the time into the run</comment>
        <translation>Остановлено: %1 — выход за предел, заданный для этого устройства, и стенд сам остановил мотор (%2, на %3)</translation>
    </message>
    <message>
        <source>Why it stopped</source>
        <comment>label: why a run ended</comment>
        <translation>Причина остановки</translation>
    </message>
    <message>
        <source>Throttle refused</source>
        <comment>badge: why a run ended</comment>
        <translation>Газ отклонён</translation>
    </message>
    <message>
        <source>Bench fault</source>
        <comment>badge: why a run ended</comment>
        <translation>Неисправность стенда</translation>
    </message>
    <message>
        <source>Limit cut</source>
        <comment>badge: why a run ended</comment>
        <translation>Отсечка по пределу</translation>
    </message>
    <message>
        <source>Cut by bench</source>
        <comment>badge: why a run ended</comment>
        <translation>Отсечка стендом</translation>
    </message>
    <message>
        <source>%1 (%2) — the bench put the motor down itself. Arming again clears the warning.</source>
        <comment>%1 lists the bench&apos;s warnings, %2 the limit&apos;s figures</comment>
        <translation>%1 (%2) — стенд сам остановил мотор. Повторный взвод сбрасывает предупреждение.</translation>
    </message>
    <message>
        <source>The bench never reported the motor armed, so the program did not start. A disarm was sent in case it armed late; check the bench before you try again.</source>
        <translation>Стенд так и не сообщил, что мотор взведён, поэтому программа не запущена. На случай запоздалого взвода отправлена команда снятия с взвода; проверьте стенд, прежде чем пробовать снова.</translation>
    </message>
    <message>
        <source>Disarm and disconnect</source>
        <translation>Снять с взвода и отключиться</translation>
    </message>
    <message>
        <source>The bench did not confirm the disarm: the motor is still armed. Disarm again, or switch the bench off.</source>
        <comment>operator error</comment>
        <translation>Стенд не подтвердил снятие с взвода: мотор всё ещё взведён. Снимите с взвода ещё раз или выключите стенд.</translation>
    </message>
    <message>
        <source>The bench did not confirm the disarm: the motor is still armed, so the window stays open. Close it again to retry, or switch the bench off.</source>
        <translation>Стенд не подтвердил снятие с взвода: мотор всё ещё взведён, поэтому окно остаётся открытым. Закройте его ещё раз, чтобы повторить попытку, или выключите стенд.</translation>
    </message>
    <message>
        <source>Selected line</source>
        <translation>Выбранная строка</translation>
    </message>
    <message>
        <source>%1 efficiency</source>
        <comment>figure value: a share of efficiency given up</comment>
        <translation>%1 эффективности</translation>
    </message>
    <message>
        <source>mΩ</source>
        <comment>unit: milliohms</comment>
        <translation>мОм</translation>
    </message>
    <message>
        <source>°C/min</source>
        <comment>unit: degrees Celsius per minute</comment>
        <translation>°C/мин</translation>
    </message>
    <message>
        <source>m/s</source>
        <comment>unit: metres per second</comment>
        <translation>м/с</translation>
    </message>
    <message>
        <source>cm²</source>
        <comment>unit: square centimetres</comment>
        <translation>см²</translation>
    </message>
    <message>
        <source>Efficiency vs thrust</source>
        <comment>chart</comment>
        <translation>Эффективность в зависимости от тяги</translation>
    </message>
    <message>
        <source>What each gram costs as the load grows.</source>
        <comment>chart note</comment>
        <translation>Во что обходится каждый грамм по мере роста нагрузки.</translation>
    </message>
    <message>
        <source>Settled steps, mean ± 1 std</source>
        <comment>chart legend: the step markers</comment>
        <translation>Установившиеся ступени, среднее ± 1 СКО</translation>
    </message>
    <message>
        <source>confirm the propeller is off; a kv run measures the free motor and needs it</source>
        <comment>command line option</comment>
        <translation>подтвердить, что винт снят; программа kv измеряет мотор без нагрузки и без этого не запустится</translation>
    </message>
    <message>
        <source>A kv run measures the motor without a propeller: with one on, the load slows it and the KV comes out wrong. Take the propeller off and confirm with %1.</source>
        <comment>command line error</comment>
        <translation>Программа kv измеряет мотор без винта: с винтом нагрузка тормозит мотор, и KV получается неверным. Снимите винт и подтвердите это опцией %1.</translation>
    </message>
    <message>
        <source>Take the propeller off</source>
        <comment>question before a KV run</comment>
        <translation>Снимите винт</translation>
    </message>
    <message>
        <source>KV is measured on the free motor: with a propeller on, its load slows the motor and the KV comes out too low. Take the propeller off before the run starts.</source>
        <comment>question before a KV run</comment>
        <translation>KV измеряют на моторе без нагрузки: с винтом нагрузка тормозит мотор, и KV получается заниженным. Снимите винт до запуска программы.</translation>
    </message>
    <message>
        <source>The propeller is off</source>
        <comment>button: the operator confirms a KV run can start</comment>
        <translation>Винт снят</translation>
    </message>
    <message>
        <source>Each throttle held, averaged once it settled: mean ± standard deviation; n counts the settled samples.</source>
        <comment>report: the settled steps card&apos;s subtitle</comment>
        <translation>Каждое удержанное значение газа, усреднённое после установления: среднее ± стандартное отклонение; n — число установившихся замеров.</translation>
    </message>
    <message>
        <source>At the same throttle</source>
        <comment>compare: the shared steps card</comment>
        <translation>При одинаковом газе</translation>
    </message>
    <message>
        <source>Each throttle both runs settled at. A change within 2 √(s₁²/n₁ + s₂²/n₂) is within noise.</source>
        <comment>compare: the shared steps card&apos;s subtitle</comment>
        <translation>Каждое значение газа, на котором установились оба прогона. Изменение в пределах 2 √(s₁²/n₁ + s₂²/n₂) — в пределах шума.</translation>
    </message>
    <message>
        <source>Throttle</source>
        <comment>compare: shared steps column</comment>
        <translation>Газ</translation>
    </message>
    <message>
        <source>Reading</source>
        <comment>compare: shared steps column</comment>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>compare: shared steps column</comment>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Verdict</source>
        <comment>compare: shared steps column</comment>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>within noise</source>
        <comment>compare: a step&apos;s change is noise</comment>
        <translation>в пределах шума</translation>
    </message>
    <message>
        <source>better</source>
        <comment>compare: a step&apos;s change</comment>
        <translation>лучше</translation>
    </message>
    <message>
        <source>worse</source>
        <comment>compare: a step&apos;s change</comment>
        <translation>хуже</translation>
    </message>
    <message>
        <source>Within the steps&apos; noise of ±%1.</source>
        <comment>compare: beside a figure whose change is noise</comment>
        <translation>В пределах шума ступеней ±%1.</translation>
    </message>
    <message>
        <source>The figure above, read from single samples, lies outside the steps&apos; interval: trust the steps.</source>
        <comment>report: the described figure and the fit over the steps disagree</comment>
        <translation>Показатель выше, взятый по отдельным замерам, выходит за доверительный интервал ступеней: доверяйте ступеням.</translation>
    </message>
    <message>
        <source>%1 % against the profile&apos;s %2 KV</source>
        <comment>report: the measured KV against the profile&apos;s; signed percent</comment>
        <translation>%1 % относительно %2 KV из профиля</translation>
    </message>
    <message>
        <source>The motor was loaded: its speed did not follow the voltage as a free motor&apos;s does. KV is measured without a propeller; take it off and run the program again.</source>
        <comment>report: warning on a KV run</comment>
        <translation>Мотор был под нагрузкой: его обороты росли с напряжением не так, как у свободного мотора. KV измеряют без винта — снимите его и запустите программу снова.</translation>
    </message>
    <message>
        <source>Work out a flight controller&apos;s thrust-curve parameters from the settled steps of one sweep, mapping or efficiency run, and one motor at hover.</source>
        <comment>command line help</comment>
        <translation>Рассчитать параметры кривой тяги для полётного контроллера по установившимся ступеням одного прогона (развёртка, карта или КПД) и режим одного мотора на висении.</translation>
    </message>
    <message>
        <source>the aircraft&apos;s all-up weight in grams, for the hover figures</source>
        <comment>command line option</comment>
        <translation>полная взлётная масса аппарата в граммах, для показателей висения</translation>
    </message>
    <message>
        <source>the aircraft&apos;s motor count (default: 4)</source>
        <comment>command line option</comment>
        <translation>число моторов аппарата (по умолчанию 4)</translation>
    </message>
    <message>
        <source>the pack&apos;s capacity in mAh, for the hover time</source>
        <comment>command line option</comment>
        <translation>ёмкость аккумулятора в мА·ч, для времени висения</translation>
    </message>
    <message>
        <source>the controller&apos;s MOT_SPIN_MIN, a fraction (default: 0.15)</source>
        <comment>command line option</comment>
        <translation>MOT_SPIN_MIN контроллера, доля (по умолчанию 0.15)</translation>
    </message>
    <message>
        <source>the controller&apos;s MOT_SPIN_MAX, a fraction (default: 0.95)</source>
        <comment>command line option</comment>
        <translation>MOT_SPIN_MAX контроллера, доля (по умолчанию 0.95)</translation>
    </message>
    <message>
        <source>the output at 0 % throttle in µs (default: 1000)</source>
        <comment>command line option</comment>
        <translation>выход при 0 % газа, мкс (по умолчанию 1000)</translation>
    </message>
    <message>
        <source>the output at 100 % throttle in µs (default: 2000)</source>
        <comment>command line option</comment>
        <translation>выход при 100 % газа, мкс (по умолчанию 2000)</translation>
    </message>
    <message>
        <source>write the ArduPilot parameter file (.param) to FILE</source>
        <comment>command line option</comment>
        <translation>записать файл параметров ArduPilot (.param) в FILE</translation>
    </message>
    <message>
        <source>write the PX4 shell commands to FILE</source>
        <comment>command line option</comment>
        <translation>записать команды оболочки PX4 в FILE</translation>
    </message>
    <message>
        <source>%1 must be above the range&apos;s minimum.</source>
        <comment>command line error</comment>
        <translation>%1 должен быть больше нижней границы диапазона.</translation>
    </message>
    <message>
        <source>For the flight controller</source>
        <comment>report card title</comment>
        <translation>Для полётного контроллера</translation>
    </message>
    <message>
        <source>Aircraft and controller</source>
        <comment>flight controller card: inputs</comment>
        <translation>Аппарат и контроллер</translation>
    </message>
    <message>
        <source>All-up weight (g)</source>
        <comment>flight controller card</comment>
        <translation>Взлётная масса (г)</translation>
    </message>
    <message>
        <source>Motors</source>
        <comment>flight controller card: motor count</comment>
        <translation>Моторов</translation>
    </message>
    <message>
        <source>Pack capacity (mAh)</source>
        <comment>flight controller card</comment>
        <translation>Ёмкость аккумулятора (мА·ч)</translation>
    </message>
    <message>
        <source>Spin min (fraction)</source>
        <comment>flight controller card: MOT_SPIN_MIN</comment>
        <translation>Мин. обороты (доля)</translation>
    </message>
    <message>
        <source>Spin max (fraction)</source>
        <comment>flight controller card: MOT_SPIN_MAX</comment>
        <translation>Макс. обороты (доля)</translation>
    </message>
    <message>
        <source>Output at 0 % (µs)</source>
        <comment>flight controller card: PWM_MIN</comment>
        <translation>Выход при 0 % (мкс)</translation>
    </message>
    <message>
        <source>Output at 100 % (µs)</source>
        <comment>flight controller card: PWM_MAX</comment>
        <translation>Выход при 100 % (мкс)</translation>
    </message>
    <message>
        <source>Suggested</source>
        <comment>flight controller card: section</comment>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>At hover, one motor</source>
        <comment>flight controller card: section</comment>
        <translation>На висении, один мотор</translation>
    </message>
    <message>
        <source>Thrust</source>
        <comment>flight controller card: at hover</comment>
        <translation>Тяга</translation>
    </message>
    <message>
        <source>Throttle</source>
        <comment>flight controller card: at hover</comment>
        <translation>Газ</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>flight controller card: at hover</comment>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>flight controller card: at hover</comment>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <comment>flight controller card: at hover</comment>
        <translation>Удельная тяга</translation>
    </message>
    <message>
        <source>Hover time</source>
        <comment>flight controller card: at hover</comment>
        <translation>Время висения</translation>
    </message>
    <message>
        <source>Thrust-to-weight</source>
        <comment>flight controller card</comment>
        <translation>Тяговооружённость</translation>
    </message>
    <message>
        <source>The current is one motor&apos;s, measured on the bench&apos;s supply.</source>
        <comment>flight controller card</comment>
        <translation>Ток указан для одного мотора и измерен на питании стенда.</translation>
    </message>
    <message>
        <source>Enter the all-up weight for MOT_THST_HOVER and the hover figures.</source>
        <comment>flight controller card</comment>
        <translation>Укажите взлётную массу, чтобы получить MOT_THST_HOVER и показатели висения.</translation>
    </message>
    <message>
        <source>THR_MDL_FAC needs steps up to at least 95 % throttle.</source>
        <comment>flight controller card</comment>
        <translation>Для THR_MDL_FAC нужны ступени до 95 % газа и выше.</translation>
    </message>
    <message>
        <source>Measured</source>
        <comment>flight controller chart: trace</comment>
        <translation>Измерено</translation>
    </message>
    <message>
        <source>Linearised</source>
        <comment>flight controller chart: trace</comment>
        <translation>Линеаризовано</translation>
    </message>
    <message>
        <source>Hover</source>
        <comment>flight controller chart: the hover point</comment>
        <translation>Висение</translation>
    </message>
    <message>
        <source>Actuator (%)</source>
        <comment>flight controller chart: axis</comment>
        <translation>Управляющий сигнал (%)</translation>
    </message>
    <message>
        <source>Save .param…</source>
        <comment>flight controller card: button</comment>
        <translation>Сохранить .param…</translation>
    </message>
    <message>
        <source>Save PX4 commands…</source>
        <comment>flight controller card: button</comment>
        <translation>Сохранить команды PX4…</translation>
    </message>
    <message>
        <source>Copy parameters</source>
        <comment>flight controller card: button</comment>
        <translation>Копировать параметры</translation>
    </message>
    <message>
        <source>Copy PX4 commands</source>
        <comment>flight controller card: button</comment>
        <translation>Копировать команды PX4</translation>
    </message>
    <message>
        <source>ArduPilot parameters (*.param)</source>
        <comment>file dialog filter</comment>
        <translation>Параметры ArduPilot (*.param)</translation>
    </message>
    <message>
        <source>PX4 shell commands (*.txt)</source>
        <comment>file dialog filter</comment>
        <translation>Команды оболочки PX4 (*.txt)</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <comment>flight controller card</comment>
        <translation>Скопировано в буфер обмена.</translation>
    </message>
    <message>
        <source>Thrust over the actuator</source>
        <comment>flight controller chart: title</comment>
        <translation>Тяга по управляющему сигналу</translation>
    </message>
    <message>
        <source>Spin min must be below spin max, and the output at 0 % below the output at 100 %.</source>
        <comment>flight controller card: inputs</comment>
        <translation>Мин. обороты должны быть ниже макс., а выход при 0 % — ниже выхода при 100 %.</translation>
    </message>
    <message>
        <source>%1 (spread %2 g)</source>
        <comment>flight controller card: the expo and the spread of its slope</comment>
        <translation>%1 (разброс %2 г)</translation>
    </message>
    <message>
        <source>min</source>
        <comment>unit: minutes of hover, short</comment>
        <translation>мин</translation>
    </message>
    <message>
        <source>The motor cannot lift its share: %1 g is more than its linearised thrust reaches (%2 g).</source>
        <comment>flight controller card: the share is AUW / motors</comment>
        <translation>Мотор не поднимает свою долю: %1 г больше, чем даёт его линеаризованная тяга (%2 г).</translation>
    </message>
    <message>
        <source>%1: enter a number from %2 to %3.</source>
        <comment>flight controller card: a field that does not read</comment>
        <translation>%1: введите число от %2 до %3.</translation>
    </message>
    <message>
        <source>No settled step holds a thrust: the thrust curve needs a sweep, mapping or efficiency run.</source>
        <comment>flight controller: nothing to fit</comment>
        <translation>Ни в одной установившейся ступени нет тяги: для кривой тяги нужен прогон развёртки, карты или КПД.</translation>
    </message>
    <message>
        <source>The steps do not reach down to the spin minimum (%1 %): the lowest is %2 %.</source>
        <comment>flight controller: validity</comment>
        <translation>Ступени не опускаются до минимальных оборотов (%1 %): самая низкая — %2 %.</translation>
    </message>
    <message>
        <source>The steps do not reach up to the spin maximum (%1 %): the highest is %2 %.</source>
        <comment>flight controller: validity</comment>
        <translation>Ступени не поднимаются до максимальных оборотов (%1 %): самая высокая — %2 %.</translation>
    </message>
    <message>
        <source>Run a sweep over the whole spin range.</source>
        <comment>flight controller: validity</comment>
        <translation>Проведите развёртку по всему диапазону оборотов.</translation>
    </message>
    <message>
        <source>The report %1 could not be opened: its file was moved, changed or deleted outside this application. Put the file back in the reports folder to open it.</source>
        <comment>%1 is a report&apos;s file name</comment>
        <translation>Не удалось открыть отчёт %1: его файл перемещён, изменён или удалён в обход приложения. Верните файл в папку отчётов, чтобы открыть его.</translation>
    </message>
    <message>
        <source>the units of thrust (g, kgf, N, ozf, lbf) and of temperature (C, F) that text and the steps CSV show, either or both, as in N,F (default: the stored choice, else g,C); JSON keeps grams and °C</source>
        <comment>command line option</comment>
        <translation>единицы тяги (g, kgf, N, ozf, lbf) и температуры (C, F) для текста и CSV ступеней, одна или обе, например N,F (по умолчанию — выбранные в настройках, иначе g,C); JSON всегда в граммах и °C</translation>
    </message>
    <message>
        <source>kgf</source>
        <comment>unit: kilogram-force</comment>
        <translation>кгс</translation>
    </message>
    <message>
        <source>N</source>
        <comment>unit: newtons</comment>
        <translation>Н</translation>
    </message>
    <message>
        <source>ozf</source>
        <comment>unit: ounce-force</comment>
        <translation>унц·с</translation>
    </message>
    <message>
        <source>lbf</source>
        <comment>unit: pound-force</comment>
        <translation>lbf</translation>
    </message>
    <message>
        <source>°F/min</source>
        <comment>unit: degrees Fahrenheit per minute</comment>
        <translation>°F/мин</translation>
    </message>
    <message>
        <source>Grams (g)</source>
        <comment>settings: a thrust unit</comment>
        <translation>Граммы (г)</translation>
    </message>
    <message>
        <source>Kilogram-force (kgf)</source>
        <comment>settings: a thrust unit</comment>
        <translation>Килограмм-сила (кгс)</translation>
    </message>
    <message>
        <source>Newtons (N)</source>
        <comment>settings: a thrust unit</comment>
        <translation>Ньютоны (Н)</translation>
    </message>
    <message>
        <source>Ounce-force (ozf)</source>
        <comment>settings: a thrust unit</comment>
        <translation>Унция-сила (унц·с)</translation>
    </message>
    <message>
        <source>Pound-force (lbf)</source>
        <comment>settings: a thrust unit</comment>
        <translation>Фунт-сила (lbf)</translation>
    </message>
    <message>
        <source>Degrees Celsius (°C)</source>
        <comment>settings: a temperature unit</comment>
        <translation>Градусы Цельсия (°C)</translation>
    </message>
    <message>
        <source>Degrees Fahrenheit (°F)</source>
        <comment>settings: a temperature unit</comment>
        <translation>Градусы Фаренгейта (°F)</translation>
    </message>
    <message>
        <source>Units</source>
        <comment>settings card title</comment>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>What thrust and temperatures read in</source>
        <translation>В чём показывать тягу и температуру</translation>
    </message>
    <message>
        <source>Every screen, the PDF and the steps CSV follow the choice. Report files and the samples CSV keep grams and °C, so they read the same everywhere.</source>
        <translation>Выбор действует на всех экранах, в PDF и в CSV ступеней. Файлы отчётов и CSV отсчётов всегда хранят граммы и °C, чтобы читаться одинаково везде.</translation>
    </message>
    <message>
        <source>Thrust</source>
        <comment>settings: the thrust unit&apos;s row</comment>
        <translation>Тяга</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>settings: the temperature unit&apos;s row</comment>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Efficiency (%1)</source>
        <comment>chart axis and column; %1 is a thrust unit per watt</comment>
        <translation>Эффективность (%1)</translation>
    </message>
    <message>
        <source>Compare two to six runs figure by figure.</source>
        <comment>command line help</comment>
        <translation>Сравнить от двух до шести прогонов по каждому показателю.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs of one test</source>
        <comment>runs compared</comment>
        <translation>
            <numerusform>%n прогон одного теста</numerusform>
            <numerusform>%n прогона одного теста</numerusform>
            <numerusform>%n прогонов одного теста</numerusform>
        </translation>
    </message>
    <message>
        <source>Run %1</source>
        <comment>a compared run&apos;s caption; %1 is its place among the runs</comment>
        <translation>Прогон %1</translation>
    </message>
    <message>
        <source>Choose the baseline</source>
        <comment>the run every other run is compared against</comment>
        <translation>Выбрать базовый прогон</translation>
    </message>
    <message>
        <source>Each run&apos;s value, and under it the change from the baseline</source>
        <comment>figures of several runs compared</comment>
        <translation>Значение каждого прогона, под ним — изменение относительно базового</translation>
    </message>
    <message>
        <source>Figure</source>
        <comment>a column of compared figures</comment>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>a column of compared settings</comment>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Runs of different tests measure different things. Pick runs of one test only.</source>
        <translation>Прогоны разных тестов измеряют разное. Выберите прогоны только одного теста.</translation>
    </message>
    <message>
        <source>Each throttle every run settled at, against the baseline. A change within 2 √(s₁²/n₁ + s₂²/n₂) is within noise.</source>
        <comment>compare: the shared steps card&apos;s subtitle over three runs or more</comment>
        <translation>Каждое значение газа, на котором установились все прогоны, относительно базового. Изменение в пределах 2 √(s₁²/n₁ + s₂²/n₂) — в пределах шума.</translation>
    </message>
    <message>
        <source>At the same thrust</source>
        <comment>a card of the compare page</comment>
        <translation>При одинаковой тяге</translation>
    </message>
    <message>
        <source>What each run needs for thrusts every run reached, read between its settled steps</source>
        <comment>the same thrust card&apos;s subtitle</comment>
        <translation>Что требуется каждому прогону для тяги, достигнутой во всех прогонах, — по интерполяции между его установившимися ступенями</translation>
    </message>
    <message>
        <source>The runs share no thrust range: no thrust lies within the settled steps of every run.</source>
        <comment>the same thrust card</comment>
        <translation>У прогонов нет общего диапазона тяги: ни одно значение тяги не попадает в установившиеся ступени всех прогонов.</translation>
    </message>
    <message>
        <source>Thrust</source>
        <comment>a column of thrust levels</comment>
        <translation>Тяга</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <comment>saves the compare page as a PDF</comment>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>Runs</source>
        <comment>the PDF&apos;s list of compared runs</comment>
        <translation>Прогоны</translation>
    </message>
    <message>
        <source>Stopped: the pack stayed below the low-voltage cut</source>
        <comment>why a program stopped</comment>
        <translation>Остановлено: напряжение батареи держалось ниже порога отсечки</translation>
    </message>
    <message>
        <source>Low voltage</source>
        <comment>badge: why a run ended</comment>
        <translation>Низкое напряжение</translation>
    </message>
    <message>
        <source>Low-voltage cut</source>
        <comment>settings card title</comment>
        <translation>Отсечка по низкому напряжению</translation>
    </message>
    <message>
        <source>Keeps a long program from running the pack flat</source>
        <comment>settings card subtitle</comment>
        <translation>Не даёт долгой программе разрядить батарею в ноль</translation>
    </message>
    <message>
        <source>Stop a program when the pack falls below</source>
        <comment>followed by a number of volts per cell</comment>
        <translation>Останавливать программу, когда батарея опускается ниже</translation>
    </message>
    <message>
        <source>V per cell</source>
        <comment>after the low-voltage cut&apos;s number</comment>
        <translation>В на банку</translation>
    </message>
    <message>
        <source>Low-voltage cut, volts per cell</source>
        <comment>accessible name of a number field</comment>
        <translation>Отсечка по низкому напряжению, вольт на банку</translation>
    </message>
    <message>
        <source>Programs run to their end whatever the pack reads.</source>
        <comment>the low-voltage cut is off</comment>
        <translation>Программы идут до конца, что бы ни показывала батарея.</translation>
    </message>
    <message>
        <source>It uses the active profile&apos;s cell count; no profile is active now.</source>
        <comment>the low-voltage cut</comment>
        <translation>Число банок берётся из активного профиля; сейчас активного профиля нет.</translation>
    </message>
    <message>
        <source>With the active profile (%1S) a program stops when the pack stays below %2 V for a second.</source>
        <comment>%1 is the cell count, %2 the pack voltage</comment>
        <translation>С активным профилем (%1S) программа остановится, если напряжение батареи продержится ниже %2 В дольше секунды.</translation>
    </message>
    <message>
        <source>The active profile counts no cells (a bench supply), so nothing is checked.</source>
        <comment>the low-voltage cut</comment>
        <translation>В активном профиле 0 банок (лабораторный источник питания), поэтому напряжение не проверяется.</translation>
    </message>
    <message>
        <source>Direct control only warns: the throttle is yours there.</source>
        <comment>the low-voltage cut</comment>
        <translation>В прямом управлении будет только предупреждение: газ там в ваших руках.</translation>
    </message>
    <message>
        <source>The pack has stayed below %1 V (%2 V per cell). Nothing has been stopped — put the motor down and charge the pack.</source>
        <comment>%1 is the pack voltage, %2 the volts per cell</comment>
        <translation>Напряжение батареи держится ниже %1 В (%2 В на банку). Ничего не остановлено — остановите мотор и зарядите батарею.</translation>
    </message>
    <message>
        <source>Check the bench&apos;s load cell against a known mass: tare, put the mass on when asked, read it settled for 3 s, and keep the error for the bench. Nothing is corrected: the bench owns its calibration.</source>
        <comment>command line help</comment>
        <translation>Проверить тензодатчик стенда известной массой: обнулить его, положить массу по запросу, снять успокоившееся показание за 3 с и сохранить погрешность для этого стенда. Ничего не корректируется: калибровка остаётся за стендом.</translation>
    </message>
    <message>
        <source>the known mass in grams (required)</source>
        <comment>command line option</comment>
        <translation>известная масса в граммах (обязательно)</translation>
    </message>
    <message>
        <source>Load cell checked today: %1</source>
        <translation>Тензодатчик проверен сегодня: %1</translation>
    </message>
    <message numerus="yes">
        <source>Load cell checked %n days ago: %1</source>
        <translation>
            <numerusform>Тензодатчик проверен %n день назад: %1</numerusform>
            <numerusform>Тензодатчик проверен %n дня назад: %1</numerusform>
            <numerusform>Тензодатчик проверен %n дней назад: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Load cell never checked against a known mass</source>
        <translation>Тензодатчик ещё не проверяли известной массой</translation>
    </message>
    <message>
        <source>The load cell read more than %1 off the known mass: its thrust cannot be trusted. Have the bench recalibrated, then check it again.</source>
        <translation>Показание тензодатчика разошлось с известной массой больше чем на %1: его тяге нельзя доверять. Откалибруйте стенд и проверьте датчик снова.</translation>
    </message>
    <message numerus="yes">
        <source>The load cell&apos;s last check is more than %n days old: check it again with a known mass.</source>
        <translation>
            <numerusform>Последней проверке тензодатчика больше %n дня: проверьте его снова известной массой.</numerusform>
            <numerusform>Последней проверке тензодатчика больше %n дней: проверьте его снова известной массой.</numerusform>
            <numerusform>Последней проверке тензодатчика больше %n дней: проверьте его снова известной массой.</numerusform>
        </translation>
    </message>
    <message>
        <source>Load-cell check</source>
        <translation>Проверка тензодатчика</translation>
    </message>
    <message>
        <source>How far the thrust reads off a known mass</source>
        <translation>Насколько тяга расходится с известной массой</translation>
    </message>
    <message>
        <source>Take everything off the load cell and start: the bench tares it. Then put the mass on as the thrust would pull; once it has settled, the cell is read for 3 s and the error is its share of the mass.</source>
        <translation>Снимите с тензодатчика всё лишнее и начните проверку: стенд его обнулит. Затем приложите массу в ту же сторону, куда тянет тяга; когда она успокоится, датчик читается 3 с, а погрешность считается в процентах от массы.</translation>
    </message>
    <message>
        <source>Nothing is corrected: the bench owns its calibration. This only checks it.</source>
        <translation>Ничего не корректируется: калибровка остаётся за стендом. Здесь она только проверяется.</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>Начать проверку</translation>
    </message>
    <message>
        <source>Cancel check</source>
        <translation>Отменить проверку</translation>
    </message>
    <message>
        <source>Connect a bench to check its load cell.</source>
        <translation>Подключите стенд, чтобы проверить его тензодатчик.</translation>
    </message>
    <message>
        <source>Disarm first: a turning propeller pulls on the load cell.</source>
        <translation>Сначала снимите взвод: вращающийся винт тянет тензодатчик.</translation>
    </message>
    <message>
        <source>Taring the load cell…</source>
        <translation>Обнуление тензодатчика…</translation>
    </message>
    <message>
        <source>Put the %1 mass on the load cell.</source>
        <translation>Положите на тензодатчик массу %1.</translation>
    </message>
    <message>
        <source>The mass is on: letting it settle…</source>
        <translation>Масса на месте, ждём, пока она успокоится…</translation>
    </message>
    <message>
        <source>Reading the load cell for 3 s…</source>
        <translation>Показания тензодатчика снимаются 3 с…</translation>
    </message>
    <message>
        <source>No mass came on the load cell within two minutes of the tare. Start again and put the mass on when asked.</source>
        <translation>За две минуты после обнуления на тензодатчик так и не положили массу. Начните заново и положите массу, когда об этом попросят.</translation>
    </message>
    <message>
        <source>The link to the bench was lost during the check. Reconnect and start again.</source>
        <translation>Связь со стендом пропала во время проверки. Подключитесь снова и начните заново.</translation>
    </message>
    <message>
        <source>The bench sent no load-cell reading for 3 s. Check that it reports thrust, then start again.</source>
        <translation>За 3 с стенд не прислал ни одного показания тензодатчика. Убедитесь, что он передаёт тягу, и начните заново.</translation>
    </message>
    <message>
        <source>The motor was armed during the check: a turning propeller pulls on the load cell. Disarm and start again.</source>
        <translation>Во время проверки мотор был взведён: вращающийся винт тянет тензодатчик. Снимите взвод и начните заново.</translation>
    </message>
    <message>
        <source>Read %1 of %2: %3</source>
        <translation>Показание %1 при массе %2: %3</translation>
    </message>
    <message>
        <source>The load cell was not tared since connecting: thrust is measured from the zero the bench last took. Tare it before the next run.</source>
        <translation>После подключения тензодатчик не обнуляли: тяга отсчитывается от нуля, взятого стендом в прошлый раз. Обнулите его перед следующим прогоном.</translation>
    </message>
    <message>
        <source>the air temperature in %1, kept with the report</source>
        <comment>command line option</comment>
        <translation>температура воздуха в %1, сохраняется с отчётом</translation>
    </message>
    <message>
        <source>the air pressure in %1</source>
        <comment>command line option</comment>
        <translation>атмосферное давление в %1</translation>
    </message>
    <message>
        <source>the site&apos;s altitude in %1, for the standard atmosphere&apos;s pressure there (instead of --pressure)</source>
        <comment>command line option</comment>
        <translation>высота площадки над уровнем моря в %1: давление берётся по стандартной атмосфере (вместо --pressure)</translation>
    </message>
    <message>
        <source>the relative humidity in %1</source>
        <comment>command line option</comment>
        <translation>относительная влажность в %1</translation>
    </message>
    <message>
        <source>Give --pressure or --altitude, not both: the pressure follows from the altitude.</source>
        <comment>command line error</comment>
        <translation>Укажите --pressure или --altitude, но не оба сразу: давление следует из высоты.</translation>
    </message>
    <message>
        <source>Test conditions</source>
        <comment>conditions</comment>
        <translation>Условия испытания</translation>
    </message>
    <message>
        <source>Air density</source>
        <comment>conditions</comment>
        <translation>Плотность воздуха</translation>
    </message>
    <message>
        <source>The air the next run is recorded in, kept with its report. Give the pressure or the site&apos;s altitude; leave empty what was not measured.</source>
        <comment>conditions</comment>
        <translation>Воздух, в котором будет записан следующий прогон; сохраняется с отчётом. Укажите давление или высоту площадки; то, что не измерялось, оставьте пустым.</translation>
    </message>
    <message>
        <source>Normalised thrust</source>
        <comment>conditions: steps column</comment>
        <translation>Приведённая тяга</translation>
    </message>
    <message>
        <source>Ct</source>
        <comment>conditions: steps column, the static thrust coefficient</comment>
        <translation>Ct</translation>
    </message>
    <message>
        <source>FM (system)</source>
        <comment>conditions: steps column, the whole drive&apos;s figure of merit</comment>
        <translation>FM (системы)</translation>
    </message>
    <message>
        <source>FM is the whole system&apos;s (motor, ESC and propeller together), on the electrical power: the bench measures no torque.</source>
        <comment>conditions</comment>
        <translation>FM относится ко всей системе (мотор, ESC и пропеллер вместе) и считается по электрической мощности: стенд не измеряет крутящий момент.</translation>
    </message>
    <message>
        <source>Normalised thrust is the thrust × 1.225 / ρ: what the step would give in sea-level standard air.</source>
        <comment>conditions</comment>
        <translation>Приведённая тяга — это тяга × 1.225 / ρ: столько ступень дала бы в стандартном воздухе на уровне моря.</translation>
    </message>
    <message>
        <source>Ct and FM need the profile&apos;s propeller diameter.</source>
        <comment>conditions</comment>
        <translation>Для Ct и FM нужен диаметр пропеллера из профиля.</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <comment>conditions: the steps CSV&apos;s header</comment>
        <translation>Коэффициенты</translation>
    </message>
    <message>
        <source>Air temperature</source>
        <comment>conditions</comment>
        <translation>Температура воздуха</translation>
    </message>
    <message>
        <source>Air pressure</source>
        <comment>conditions</comment>
        <translation>Атмосферное давление</translation>
    </message>
    <message>
        <source>Site altitude</source>
        <comment>conditions</comment>
        <translation>Высота площадки</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <comment>conditions</comment>
        <translation>Относительная влажность</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <comment>conditions: a field&apos;s range</comment>
        <translation>от %1 до %2 %3</translation>
    </message>
    <message>
        <source>%1, from the site altitude of %2</source>
        <comment>conditions: the pressure row</comment>
        <translation>%1, по высоте площадки %2</translation>
    </message>
    <message>
        <source>— (needs the temperature and the pressure)</source>
        <comment>conditions: the density row</comment>
        <translation>— (нужны температура и давление)</translation>
    </message>
    <message>
        <source>Ct and FM in standard air, %1: the run gives no air temperature and pressure.</source>
        <comment>conditions</comment>
        <translation>Ct и FM для стандартного воздуха, %1: у прогона не указаны температура и давление воздуха.</translation>
    </message>
    <message>
        <source>Ct and FM at the run&apos;s air density, %1.</source>
        <comment>conditions</comment>
        <translation>Ct и FM при плотности воздуха прогона, %1.</translation>
    </message>
    <message>
        <source>Mean Ct over the steps above %1 %: %2.</source>
        <comment>conditions</comment>
        <translation>Средний Ct по ступеням выше %1 %: %2.</translation>
    </message>
    <message>
        <source>Normalised thrust (%1)</source>
        <comment>steps CSV column: its unit</comment>
        <translation>Приведённая тяга (%1)</translation>
    </message>
    <message>
        <source>hPa</source>
        <comment>unit: hectopascals</comment>
        <translation>гПа</translation>
    </message>
    <message>
        <source>m</source>
        <comment>unit: metres</comment>
        <translation>м</translation>
    </message>
    <message>
        <source>kg/m³</source>
        <comment>unit: kilograms per cubic metre</comment>
        <translation>кг/м³</translation>
    </message>
    <message>
        <source>Type a number, or leave the field empty.</source>
        <comment>conditions: a field&apos;s error</comment>
        <translation>Введите число или оставьте поле пустым.</translation>
    </message>
    <message>
        <source>Takes %1.</source>
        <comment>conditions: a field&apos;s error</comment>
        <translation>Допустимо %1.</translation>
    </message>
    <message>
        <source>At most six runs can be compared at once, and &quot;%1&quot; would be the seventh. Leave some out, or compare them six at a time.</source>
        <comment>command line error</comment>
        <translation>Сравнить можно не больше шести прогонов за раз, а «%1» был бы седьмым. Уберите лишние или сравнивайте по шесть.</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <comment>command line error: an option and its range</comment>
        <translation>%1 принимает значения %2.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be reached: %2. Reports stay in the working folder and go to the archive once it answers.</source>
        <comment>%1: where the archive is; %2: the database&apos;s reason</comment>
        <translation>Архив %1 недоступен: %2. Отчёты остаются в рабочей папке и попадут в архив, как только он ответит.</translation>
    </message>
    <message>
        <source>The archive %1 does not let this computer add reports: %2. Ask its administrator for the right to write, or choose another archive; reports stay in the working folder until then.</source>
        <comment>%1: where the archive is; %2: the database&apos;s reason</comment>
        <translation>Архив %1 не позволяет этому компьютеру добавлять отчёты: %2. Попросите администратора архива дать право на запись или выберите другой архив; до тех пор отчёты остаются в рабочей папке.</translation>
    </message>
    <message>
        <source>The archive %1 was made by a newer version of Corvane (schema %2). Update Corvane on this computer to use it.</source>
        <comment>%1: where the archive is; %2: a number</comment>
        <translation>Архив %1 создан более новой версией Corvane (схема %2). Обновите Corvane на этом компьютере, чтобы работать с ним.</translation>
    </message>
    <message>
        <source>This file is not a report Corvane can read, so it was not archived: %1.</source>
        <comment>%1: why</comment>
        <translation>Этот файл — не отчёт, который может прочитать Corvane, поэтому он не попал в архив: %1.</translation>
    </message>
    <message>
        <source>ID</source>
        <comment>command line: the number of an archived run</comment>
        <translation>№</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>command line: the archive a run is kept in</comment>
        <translation>Архив</translation>
    </message>
    <message>
        <source>The archive %1 holds no run yet.</source>
        <comment>command line</comment>
        <translation>В архиве %1 пока нет ни одного прогона.</translation>
    </message>
    <message>
        <source>No run of the archive %1 matches the filters.</source>
        <comment>command line</comment>
        <translation>Ни один прогон архива %1 не подходит под фильтры.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be reached: %2. Check that its file or server is there and answers, or name another with --archive.</source>
        <comment>command line: %2 is the database&apos;s own words</comment>
        <translation>Архив %1 недоступен: %2. Проверьте, что его файл на месте или сервер отвечает, либо укажите другой архив через --archive.</translation>
    </message>
    <message>
        <source>The archive %2 holds no run %1; &quot;corvane archive list&quot; shows the IDs of its runs.</source>
        <comment>command line</comment>
        <translation>В архиве %2 нет прогона %1; номера прогонов показывает «corvane archive list».</translation>
    </message>
    <message>
        <source>Run %1 of the archive %2 does not read as a run.</source>
        <comment>command line</comment>
        <translation>Прогон %1 из архива %2 не читается как прогон.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs added to the archive, %1 already there.</source>
        <translation>
            <numerusform>В архив добавлен %n прогон; уже были в архиве: %1.</numerusform>
            <numerusform>В архив добавлено %n прогона; уже были в архиве: %1.</numerusform>
            <numerusform>В архив добавлено %n прогонов; уже были в архиве: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no report file (*.json) to put into the archive.</source>
        <comment>command line</comment>
        <translation>В %1 нет файлов отчётов (*.json), которые можно положить в архив.</translation>
    </message>
    <message>
        <source>Restored run %1 to %2</source>
        <comment>command line: %2 is a file path</comment>
        <translation>Прогон %1 восстановлен в %2</translation>
    </message>
    <message>
        <source>Archive commands:</source>
        <comment>command line help</comment>
        <translation>Команды архива:</translation>
    </message>
    <message>
        <source>Search the archive of runs that left the reports folder, show or export one of them, put reports into it or bring one back.</source>
        <comment>command line help</comment>
        <translation>Поиск в архиве прогонов, ушедших из папки отчётов: показать или экспортировать прогон, положить в архив отчёты или вернуть прогон обратно.</translation>
    </message>
    <message>
        <source>The archive keeps every run that left the reports folder, on this computer or on a lab&apos;s PostgreSQL server shared by several benches. A run is the same run when its start, bench and device are: putting it in again keeps one copy. ID is the number &quot;corvane archive list&quot; shows in its first column.</source>
        <comment>command line help</comment>
        <translation>Архив хранит все прогоны, ушедшие из папки отчётов, — на этом компьютере или на сервере PostgreSQL лаборатории, общем для нескольких стендов. Прогон считается тем же, если совпадают его начало, стенд и устройство: повторное добавление оставляет одну копию. ID — номер прогона, который «corvane archive list» выводит в первом столбце («№»).</translation>
    </message>
    <message>
        <source>the archived runs, newest first, that match every filter given</source>
        <comment>command line help: archive list</comment>
        <translation>прогоны архива, подходящие под все заданные фильтры, сначала новые</translation>
    </message>
    <message>
        <source>the figures and settings of one archived run</source>
        <comment>command line help: archive show</comment>
        <translation>показатели и настройки одного прогона из архива</translation>
    </message>
    <message>
        <source>put every report of a folder into the archive; a run already there is counted and kept once</source>
        <comment>command line help: archive import</comment>
        <translation>положить в архив все отчёты папки; прогон, который уже есть в архиве, учитывается и хранится в одном экземпляре</translation>
    </message>
    <message>
        <source>write an archived run&apos;s report back into the reports folder</source>
        <comment>command line help: archive restore</comment>
        <translation>вернуть отчёт прогона из архива в папку отчётов</translation>
    </message>
    <message>
        <source>write an archived run&apos;s report, PDF report and CSV table into a folder</source>
        <comment>command line help: archive export</comment>
        <translation>записать в папку отчёт прогона из архива, его PDF-отчёт и таблицу CSV</translation>
    </message>
    <message>
        <source>machine-readable output: scan, reports, show, compare, steps, tune, archive and the end of run</source>
        <comment>command line option</comment>
        <translation>машиночитаемый вывод: scan, reports, show, compare, steps, tune, archive и итог run</translation>
    </message>
    <message>
        <source>the run archive: a SQLite file, or a database on a PostgreSQL server whose password comes from the server&apos;s password or service file (default: the archive the settings name, else the file in this computer&apos;s data folder)</source>
        <comment>command line option</comment>
        <translation>архив прогонов: файл SQLite или база на сервере PostgreSQL, пароль к которой берётся из файла паролей или файла служб сервера (по умолчанию — архив из настроек, а без него — файл в папке данных этого компьютера)</translation>
    </message>
    <message>
        <source>runs whose test name, device or bench has words starting with TEXT</source>
        <comment>command line option</comment>
        <translation>прогоны, в названии теста, устройства или стенда которых есть слова, начинающиеся с TEXT</translation>
    </message>
    <message>
        <source>runs of one program: sweep, endurance, ir, kv, thermal, …</source>
        <comment>command line option</comment>
        <translation>прогоны одной программы: sweep, endurance, ir, kv, thermal, …</translation>
    </message>
    <message>
        <source>runs on one device (motor profile), by its exact name</source>
        <comment>command line option</comment>
        <translation>прогоны на одном устройстве (профиле мотора), по точному имени</translation>
    </message>
    <message>
        <source>runs started on DATE (YYYY-MM-DD) or later</source>
        <comment>command line option</comment>
        <translation>прогоны, начатые в DATE (ГГГГ-ММ-ДД) или позже</translation>
    </message>
    <message>
        <source>the folder to write into; it is created when needed</source>
        <comment>command line option</comment>
        <translation>папка для записи; создаётся при необходимости</translation>
    </message>
    <message>
        <source>Unknown archive command &quot;%1&quot;.</source>
        <comment>command line error</comment>
        <translation>Неизвестная команда архива «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no archive: give sqlite:PATH or postgresql://USER@HOST:PORT/DB, without a password (the server&apos;s password file supplies it).</source>
        <comment>command line error</comment>
        <translation>«%1» — не архив: укажите sqlite:PATH или postgresql://USER@HOST:PORT/DB без пароля (его даёт файл паролей сервера).</translation>
    </message>
    <message>
        <source>Working folder</source>
        <comment>results: the reports kept in the folder, beside the archive</comment>
        <translation>Рабочая папка</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>results: the choice that shows the archive</comment>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Archived runs</source>
        <translation>Прогоны в архиве</translation>
    </message>
    <message>
        <source>Search test names, devices and benches</source>
        <translation>Поиск по названию теста, устройству и стенду</translation>
    </message>
    <message>
        <source>All benches</source>
        <translation>Все стенды</translation>
    </message>
    <message>
        <source>From</source>
        <comment>archive: the first day of the date range</comment>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <comment>archive: the last day of the date range</comment>
        <translation>По</translation>
    </message>
    <message>
        <source>Any day</source>
        <comment>archive: a date range end that is not set</comment>
        <translation>Любой день</translation>
    </message>
    <message numerus="yes">
        <source>%n archived runs</source>
        <comment>archive</comment>
        <translation>
            <numerusform>%n прогон в архиве</numerusform>
            <numerusform>%n прогона в архиве</numerusform>
            <numerusform>%n прогонов в архиве</numerusform>
        </translation>
    </message>
    <message>
        <source>No archived run matches. Clear the search or widen the filters.</source>
        <translation>Ни один прогон в архиве не подходит. Очистите поиск или ослабьте фильтры.</translation>
    </message>
    <message>
        <source>The archive no longer holds run %1.</source>
        <comment>%1 is the run&apos;s number in the archive</comment>
        <translation>Прогона %1 в архиве больше нет.</translation>
    </message>
    <message>
        <source>The working folder did not take the report: %1.</source>
        <comment>%1 is why</comment>
        <translation>Рабочая папка не приняла отчёт: %1.</translation>
    </message>
    <message>
        <source>This archived run could not be opened. %1</source>
        <comment>%1 is a sentence saying why</comment>
        <translation>Не удалось открыть прогон из архива. %1</translation>
    </message>
    <message>
        <source>Restore to the working folder</source>
        <translation>Вернуть в рабочую папку</translation>
    </message>
    <message>
        <source>The run is back in the working folder.</source>
        <translation>Прогон снова в рабочей папке.</translation>
    </message>
    <message>
        <source>The run could not be restored. %1</source>
        <comment>%1 is a sentence saying why</comment>
        <translation>Не удалось вернуть прогон. %1</translation>
    </message>
    <message>
        <source>Moved to the archive, it leaves the working folder and can still be found, compared and restored. Deleted for good, it is gone.</source>
        <translation>Перенесённый в архив, отчёт уходит из рабочей папки, но его по-прежнему можно найти, сравнить и вернуть. Удалённый навсегда, он пропадает.</translation>
    </message>
    <message>
        <source>Move to the archive</source>
        <translation>Перенести в архив</translation>
    </message>
    <message>
        <source>Delete for good</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>The report was not moved. %1</source>
        <comment>%1 is a sentence saying why</comment>
        <translation>Отчёт не перенесён. %1</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>settings: the archive card&apos;s title</comment>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Where every report goes when it leaves the working folder.</source>
        <translation>Куда уходит каждый отчёт, покидая рабочую папку.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>На этом компьютере</translation>
    </message>
    <message>
        <source>A file in this computer&apos;s data folder: %1</source>
        <comment>%1 is the file&apos;s path</comment>
        <translation>Файл в папке данных этого компьютера: %1</translation>
    </message>
    <message>
        <source>Shared server</source>
        <translation>Общий сервер</translation>
    </message>
    <message>
        <source>A lab&apos;s PostgreSQL database, which several benches and computers write to.</source>
        <translation>База PostgreSQL лаборатории, в которую пишут несколько стендов и компьютеров.</translation>
    </message>
    <message>
        <source>Host</source>
        <comment>settings: the archive server&apos;s name</comment>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>settings: the archive server&apos;s port</comment>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Database</source>
        <comment>settings: the archive server&apos;s database</comment>
        <translation>База данных</translation>
    </message>
    <message>
        <source>User</source>
        <comment>settings: the archive server&apos;s user</comment>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>The connection must use TLS</source>
        <translation>Соединяться только через TLS</translation>
    </message>
    <message>
        <source>No password is kept here: the server&apos;s password file (~/.pgpass) or its service file supplies it.</source>
        <translation>Пароль здесь не хранится: его берут из файла паролей сервера (~/.pgpass) или из файла служб.</translation>
    </message>
    <message>
        <source>Use this server</source>
        <translation>Использовать этот сервер</translation>
    </message>
    <message>
        <source>Name the host, the database and the user.</source>
        <translation>Укажите хост, базу данных и пользователя.</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>status bar: the archive&apos;s state</comment>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Ещё не проверен</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>the archive&apos;s state</comment>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <comment>the archive&apos;s state</comment>
        <translation>Недоступен</translation>
    </message>
    <message numerus="yes">
        <source>%n reports wait in the working folder to be archived.</source>
        <comment>archive</comment>
        <translation>
            <numerusform>В рабочей папке %n отчёт ждёт переноса в архив.</numerusform>
            <numerusform>В рабочей папке %n отчёта ждут переноса в архив.</numerusform>
            <numerusform>В рабочей папке %n отчётов ждут переноса в архив.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <comment>status bar: reports waiting for the archive</comment>
        <translation>
            <numerusform>%n ждёт</numerusform>
            <numerusform>%n ждут</numerusform>
            <numerusform>%n ждут</numerusform>
        </translation>
    </message>
    <message>
        <source>Check now</source>
        <comment>settings: try the archive again</comment>
        <translation>Проверить сейчас</translation>
    </message>
    <message>
        <source>%1, archived</source>
        <comment>results: a picked run&apos;s start, from the archive</comment>
        <translation>%1, из архива</translation>
    </message>
    <message>
        <source>Known mass (%1)</source>
        <comment>load-cell check: %1 is grams</comment>
        <translation>Известная масса (%1)</translation>
    </message>
</context>
</TS>
